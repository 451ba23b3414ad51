#pragma once
// The chase's music: a layer over the drive's music, bar for bar, that rises while
// the police are on the player's tail and settles once the player gets away.
#include "engine/component.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace fuelrun {

// How loud the chase layer is (0..1): it rises quickly when the pursuit begins
// and falls back slowly to a low murmur after an escape, so a near miss does not
// make the music lurch.
struct ChaseMusicLevel {
    static constexpr float kCalm = 0.2f;     // a chase is never quite calm
    static constexpr float kRise = 1.5f;     // seconds from calm to full
    static constexpr float kSettle = 6.0f;   // seconds from full back to calm
    float level = kCalm;
    float Step(bool pursued, float dt);
};

class ChaseMusic : public engine::Component {
public:
    engine::GameObject* pursuitWarning = nullptr;  // shown while the police are on the tail
    engine::AudioSource* layer = nullptr;          // the chase layer's source, in the music group

    void OnEnable() override;
    void Update() override;

private:
    ChaseMusicLevel level_;
};

}  // namespace fuelrun
