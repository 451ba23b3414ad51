#pragma once
// A drive put away (the page hidden, the phone turned upright) pauses with the pause
// menu open, so the player comes back to it and nothing, the police included, moves
// on meanwhile. The game-over screen and a pause already open stay as they are.
#include "engine/component.h"

namespace fuelrun {

class PutAwayPause : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    int listener_ = 0;
};

}  // namespace fuelrun
