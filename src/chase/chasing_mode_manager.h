#pragma once
// One police chase: the start countdown, the score, the one fuel pickup shown at a
// time, the low-fuel warning, and the end of the chase once the engine has stopped
// for lack of fuel.
#include <string>
#include <vector>

#include "chase/chase_stats.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/single_instance.h"
#include "engine/ui/widget.h"

namespace fuelrun {

class ChasingModeManager : public engine::Component, public engine::SingleInstance<ChasingModeManager> {
public:
    // Countdown: control off, ready after this, go after this more, police after that.
    static constexpr float kReadyDelay = 0.5f;
    static constexpr float kGoDelay = 1.0f;
    static constexpr float kPoliceDelay = 5.0f;
    static constexpr float kLowFuel = 20.0f;
    // How far by road from the car the next pickup is put down, metres.
    static constexpr float kPickupNearest = 150.0f;
    static constexpr float kPickupFarthest = 450.0f;

    engine::GameObject* rearMirror = nullptr;
    engine::GameObject* policeMMIcon = nullptr;
    std::vector<engine::GameObject*> gasLoots;
    engine::GameObject* keyButton = nullptr;
    engine::GameObject* resetCarButton = nullptr;
    int randomInt = 0;
    engine::AudioSource* asource = nullptr;
    engine::GameObject* policeFollowCol = nullptr;
    int score = 0;
    int fuelScore = 250;
    engine::Text* moneyText = nullptr;
    engine::Text* moneyAddText = nullptr;
    engine::Animator* moneyScoreTrigger = nullptr;
    engine::AudioClip scoreAudio;
    engine::Text* readyText = nullptr;
    engine::Text* goText = nullptr;
    engine::Text* hurryUpText = nullptr;
    engine::Animation* readyAnim = nullptr;
    engine::Animation* goAnim = nullptr;
    engine::Animation* hurryUpAnim = nullptr;
    engine::AudioClip readyAudio;
    engine::AudioClip goAudio;
    engine::AudioClip hurrUpAudio;
    float isPlayed = 0;
    float rateSpeak = 5;
    // Time, distance and top speed from the go, for the game-over card.
    ChaseStats stats;
    int pickups() const { return fuelScore > 0 ? score / fuelScore : 0; }

    void GetScore();
    void NewGasLoot(int lastActive);
    engine::Routine ShowReadyGo();

    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;

private:
    bool going_ = false;  // from the go on
    void PlayOnce(const engine::AudioClip& clip);
    void PlaceByRoad(engine::GameObject* loot);
};

}  // namespace fuelrun
