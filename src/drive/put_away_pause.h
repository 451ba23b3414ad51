#pragma once
// A drive put away (the page hidden, the phone turned upright) pauses with the pause
// menu open, so the player comes back to it and nothing, the police included, moves
// on meanwhile. The game-over screen and a pause already open stay as they are. Under
// the advert that opens a drive, which holds the time itself, the pause waits for the
// advert to give the time back, so that resuming gives the drive its time again.
#include "engine/component.h"

namespace fuelrun {

class PutAwayPause : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void TryToPause();
    int listener_ = 0;
    bool pending_ = false;
};

}  // namespace fuelrun
