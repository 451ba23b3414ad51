#include "platform/traffic/traffic_car_sound.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "platform/traffic/traffic_car.h"
#include "platform/vehicle/car_sound_model.h"
#include "shell/game_sounds.h"

namespace platform {

void TrafficCarSound::Start() {
    s_->car = gameObject().GetComponent<TrafficCar>();
    if (s_->engine) return;
    auto* source = gameObject().AddComponent<engine::AudioSource>();
    source->clip = fuelrun::sounds::EngineOff;
    source->loop = true;
    source->spatial = true;
    source->minDistance = 4;
    source->maxDistance = 120;
    source->volume = 0;
    source->outputAudioMixerGroup = &gameObject().engine().audio().mixer().sfx();
    s_->engine = source;
}

void TrafficCarSound::Update() {
    if (!s_->car || !s_->engine) return;
    engine::AudioSource& source = *s_->engine;
    // Past its farthest distance a car would only hum faintly at the floor of the
    // roll-off: it is stopped instead, which keeps a city of traffic cheap to mix.
    const engine::ListenerPose& ear = gameObject().engine().audio().listener();
    if (Distance(ear.position, transform().position()) > source.maxDistance) {
        if (source.isPlaying()) source.Stop();
        return;
    }
    car_sound::EngineVoice v = car_sound::TrafficEngine(s_->car->speed);
    source.volume = v.lifted + v.loaded;
    source.pitch = v.pitch;
    if (!source.isPlaying()) source.Play();
}

}  // namespace platform
