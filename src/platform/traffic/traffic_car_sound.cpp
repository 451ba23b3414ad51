#include "platform/traffic/traffic_car_sound.h"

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
    car_sound::EngineVoice v = car_sound::TrafficEngine(s_->car->speed);
    s_->engine->volume = v.lifted + v.loaded;
    s_->engine->pitch = v.pitch;
    if (!s_->engine->isPlaying()) s_->engine->Play();
}

}  // namespace platform
