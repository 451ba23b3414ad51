#include "chase/chase_music.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "shell/audio_sound_manager.h"

namespace fuelrun {

float ChaseMusicLevel::Step(bool pursued, float dt) {
    float span = 1 - kCalm;
    if (pursued) level = std::min(1.0f, level + dt * span / kRise);
    else level = std::max(kCalm, level - dt * span / kSettle);
    return level;
}

void ChaseMusic::OnEnable() {
    level_ = {};
    if (!layer) return;
    layer->volume = level_.level;
    // The layer and the drive's music start together, so their bars line up.
    AudioSoundManager* audio = AudioSoundManager::Instance();
    if (audio && audio->asource && audio->asource->isPlaying()) audio->asource->Play();
    layer->Play();
}

void ChaseMusic::Update() {
    if (!layer) return;
    bool pursued = pursuitWarning && pursuitWarning->activeInHierarchy();
    layer->volume = level_.Step(pursued, engine::Time::deltaTime());
}

}  // namespace fuelrun
