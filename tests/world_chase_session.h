#pragma once
// The world and chase tests' game: the drive tests' session, entered into a drive
// mode with a fixed random draw, stopping in the very frame the car is spawned so a
// chase's countdown can be timed from its start.
#include "drive_session.h"
#include "engine/random.h"

namespace play_testing {

using drive_testing::kFrame;
constexpr int kFreeDrive = 0, kTrafficDrive = 1, kChaseDrive = 2;

class PlayTest : public drive_testing::DriveTest {
protected:
    void EnterMode(int mode) {
        engine::Random::InitState(1);
        StartGarage();
        app::ScriptResult r = Run(drive_testing::DriveButtons(mode));
        ASSERT_TRUE(r.ok) << r.why;
        ASSERT_TRUE(engine().RunUntil([] { return platform::PlayerVehicle() != nullptr; }, 5, kFrame));
    }
};

}  // namespace play_testing

