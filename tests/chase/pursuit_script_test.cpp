// The script lines for the pursuit: the autopilot, several inputs held at once, the
// distance to the police, waiting for the chasing rate, and their failures.
#include "chase/chasing_mode_manager.h"
#include "platform/traffic/lane_autopilot.h"
#include "world_chase_session.h"

namespace {

class PursuitScript : public play_testing::PlayTest {
protected:
    void SetUp() override { EnterMode(play_testing::kChaseDrive); }
};

TEST_F(PursuitScript, BadLinesSayWhy) {
    struct Case {
        const char* script;
        const char* why;
    };
    const Case cases[] = {
        {"autopilot fast\n", "usage: autopilot SPEED [to NAME] | autopilot off"},
        {"autopilot 60 to\n", "usage: autopilot SPEED [to NAME] | autopilot off"},
        {"autopilot 60 to Nowhere\n", "there is no 'Nowhere' to drive to"},
        {"hold throttle+fly 1\n", "there is no driving input 'fly'"},
        {"hold throttle+ 1\n", "there is no driving input ''"},
        {"expect police ~ 3\n", "usage: police <|> METRES"},
        {"expect nitro < x\n", "'x' is not a number"},
        {"wait-until police < 1 0.5\n", "police < 1 did not hold within 0.5 s"},
        {"wait-until police < 1 soon\n", "'soon' is not a number of seconds from 0 to 3600"},
        {"wait-until rate chasing 0.2\n", "rate chasing did not hold within 0.2 s"},
        {"wait-until rate fast\n", "usage: wait-until rate normal|chasing [SECONDS]"},
    };
    for (const Case& c : cases) {
        app::ScriptResult r = Run(c.script);
        EXPECT_FALSE(r.ok) << c.script;
        EXPECT_EQ(r.why, c.why) << c.script;
    }
}

TEST_F(PursuitScript, TheAutopilotDrivesOnUntilToldOffAndThePoliceCatchUp) {
    EXPECT_PLAYS(
        "expect police > 20\n"
        "wait 2\n"
        "autopilot 50\n"
        "wait 5\n"
        "expect speed > 30\n"
        "wait-until rate chasing 40\n"
        "expect police < 20\n"
        "autopilot off\n"
        "hold brake+handbrake 4\n"
        "expect speed < 2\n"
        "wait-until police < 12 10\n"
        "wait-until rate chasing 10\n");
    EXPECT_EQ(car().gameObject().GetComponent<platform::LaneAutopilot>(), nullptr);
}

TEST_F(PursuitScript, TheAutopilotDrivesToThePickupOnShowAndOnToTheNext) {
    auto* chase = fuelrun::ChasingModeManager::Instance();
    ASSERT_NE(chase, nullptr);
    EXPECT_PLAYS("wait 2\nautopilot 60 to pickup\n");
    EXPECT_TRUE(engine().RunUntil([&] { return chase->score >= 250; }, 90, play_testing::kFrame))
        << "score " << chase->score << " after 90 s";
}

}  // namespace
