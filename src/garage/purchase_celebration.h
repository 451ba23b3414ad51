#pragma once
// What the garage does when a purchase goes through: a chime, a short hop of the car on
// the turntable (a car or a paint) or a pulse of the stat's bar (an upgrade), and a
// line saying what was bought; the balance counts down on its own read-out. It only
// shows: the purchase is made and saved by the shop before this is told.
#include <array>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/component.h"
#include "engine/color.h"
#include "engine/game_object.h"
#include "engine/ui/widget.h"

namespace engine {
class AudioSource;
}

namespace fuelrun {

class PurchaseCelebration : public engine::Component {
public:
    engine::Transform* stand = nullptr;  // the turntable's car stand, hopped
    std::array<engine::Slider*, 4> bars{};  // the stats' bars, in the order of Stat
    engine::Text* toast = nullptr;      // "COURIER IS YOURS!"
    engine::GameObject* toastObject = nullptr;  // shown while the line is up
    engine::AudioSource* source = nullptr;
    engine::AudioClip chime;

    static constexpr float kHopSeconds = 0.55f;
    static constexpr float kHopHeight = 0.22f;  // metres
    static constexpr float kToastSeconds = 1.8f;

    void Celebrate(const std::string& line, int statBar = -1);
    void Update() override;

    // The stand's lift at t seconds into the hop (0 before and after).
    static float HopLift(float t);

private:
    float elapsed_ = 1e9f;
    float standBase_ = 0;
    bool standBaseKnown_ = false;
    int bar_ = -1;
    engine::Color barColour_;
};

}  // namespace fuelrun
