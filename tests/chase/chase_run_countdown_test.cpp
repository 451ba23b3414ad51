// The chase as a player starts it from the garage: the countdown, the first pickup,
// the score labels, the low-fuel warning and the end once the engine has stopped.
#include "chase/chasing_mode_manager.h"
#include "drive/brake_lights.h"
#include "drive/play_scene_menu_manager.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time.h"
#include "platform/vehicle_input.h"
#include "world_chase_session.h"

namespace {

// Plays a chase scene frame by frame and compares what the chase manager, the car and the scene
// objects show with the game time that has passed. SetUp enters the chase before each test, so a
// test body begins inside the countdown, and tests that need a drivable car first let two seconds
// go by. The helpers fetch the manager singletons afresh on each call instead of keeping pointers.
// Time scale and vehicle input are reached through static accessors and shared by whatever runs in
// the process, so a test that changes them affects the frames that follow.
class ChaseRunTest : public play_testing::PlayTest {
protected:
    void SetUp() override { EnterMode(play_testing::kChaseDrive); }
    fuelrun::ChasingModeManager& chase() { return *fuelrun::ChasingModeManager::Instance(); }
    double ChaseTime() { return engine().clock().time - start_; }
    // Steps whole frames until the chase clock reaches t. The 1e-6 absorbs rounding in the summed
    // frame times, so a clock a hair under t does not cost an extra frame. A t already passed runs
    // no frame, and the loop ends only if the clock advances.
    void UntilChaseTime(double t) {
        while (ChaseTime() + 1e-6 < t) engine().Frame(play_testing::kFrame);
    }
    // Adds each activeSelf as 0 or 1. Every entry is dereferenced, so the list must hold no null.
    int ShownPickups() {
        int n = 0;
        for (auto* loot : chase().gasLoots) n += loot->activeSelf();
        return n;
    }
    // Gives false while the menu manager or its canvas does not exist, so it can be polled from
    // the first frame on.
    bool GameOverOpen() {
        auto* menu = fuelrun::PlaySceneMenuManager::Instance();
        return menu && menu->canvasGameOver && menu->canvasGameOver->activeSelf();
    }
    // Stays 0 unless a test sets it; ChaseTime is then plain engine time.
    double start_ = 0;
};

TEST_F(ChaseRunTest, CountdownTakesControlAwayThenGivesItBackAndSendsThePolice) {
    // The chase starts in the frame the car is spawned: that frame's game time is 0.
    start_ = engine().clock().time - engine().clock().deltaTime;
    struct Moment {
        double at;
        bool control;
        int readyPlays, goPlays;
        bool policeFollow;
    };
    // The samples sit 0.05 s either side of each change: ready at 0.5 s, go and control at 1.5 s,
    // the police at 6.5 s. The row at 9 s shows that neither animation plays again. Rows must stay
    // in rising time order, because UntilChaseTime cannot go back.
    const Moment moments[] = {
        {0.0, false, 0, 0, false}, {0.45, false, 0, 0, false}, {0.55, false, 1, 0, false},
        {1.45, false, 1, 0, false}, {1.55, true, 1, 1, false}, {6.45, true, 1, 1, false},
        {6.55, true, 1, 1, true},   {9.0, true, 1, 1, true},
    };
    for (const Moment& m : moments) {
        UntilChaseTime(m.at);
        SCOPED_TRACE("at " + std::to_string(m.at) + " s");
        EXPECT_EQ(car().canControl, m.control);
        EXPECT_EQ(chase().readyAnim->playCount(), m.readyPlays);
        EXPECT_EQ(chase().goAnim->playCount(), m.goPlays);
        EXPECT_EQ(chase().policeFollowCol->activeSelf(), m.policeFollow);
        EXPECT_EQ(ShownPickups(), 1);
    }
}

TEST_F(ChaseRunTest, StartShowsTheLabelsTheMirrorAndThePoliceIconAndHidesKeyAndReset) {
    EXPECT_PLAYS(
        "expect text ChaseScoreAdd $250$\nexpect text ChaseScore 0\nexpect active ChaseScore\n"
        "expect active RearMirror\nexpect active MapPoliceIcon\nexpect inactive Button_EngineKey\n"
        "expect inactive Button_ResetCar\nexpect active ReadyText\nexpect active GoText\nexpect active HurryUpText\n");
    // The first pickup of a chase is never the last one of the level.
    EXPECT_LT(chase().randomInt, static_cast<int>(chase().gasLoots.size()) - 1);
    EXPECT_TRUE(chase().gasLoots[chase().randomInt]->activeSelf());
    // The mirror camera rides on the player's car, not on the police car's.
    engine::GameObject* mount = engine().FindAny("RearMirrorRig")->parent();
    ASSERT_NE(mount, nullptr);
    EXPECT_EQ(mount->tag(), "BackCamPos");
    EXPECT_EQ(mount->parent(), &car().gameObject());
}

TEST_F(ChaseRunTest, PickupsGlowAndThePoliceLightsFlash) {
    EXPECT_GE(chase().gasLoots.size(), 4u);
    for (auto* loot : chase().gasLoots) {
        auto* can = loot->FindChild("FuelCan")->GetComponent<engine::MeshRenderer>();
        EXPECT_NE(can->material->emission, engine::Color::Black()) << loot->name();
    }
    auto* red = engine().FindAny("LightBar_Red")->GetComponent<engine::MeshRenderer>();
    auto* blue = engine().FindAny("LightBar_Blue")->GetComponent<engine::MeshRenderer>();
    auto lit = [](engine::MeshRenderer* r) { return r->material->emission != engine::Color::Black(); };
    // Which lamp is lit at this moment is not fixed, so the later checks are relative to this
    // reading.
    bool redBefore = lit(red);
    EXPECT_NE(redBefore, lit(blue)) << "one lamp at a time";
    // Each lamp throws its light round the car while it is lit, and only then.
    auto* redLight = engine().FindAny("LightBar_RedLight")->GetComponent<engine::Light>();
    auto* blueLight = engine().FindAny("LightBar_BlueLight")->GetComponent<engine::Light>();
    // Steps of 0.3 s must each find the lamps swapped: at 0.3 s red is the opposite of redBefore,
    // at 0.6 s equal to it, at 0.9 s opposite again.
    for (int step = 0; step < 3; ++step) {
        Seconds(0.3f);
        EXPECT_EQ(redLight->isActiveAndEnabled(), lit(red)) << "step " << step;
        EXPECT_EQ(blueLight->isActiveAndEnabled(), lit(blue)) << "step " << step;
        EXPECT_NE(lit(red), lit(blue));
        EXPECT_EQ(lit(red), step % 2 == 0 ? !redBefore : redBefore) << "they take turns, step " << step;
    }
}

TEST_F(ChaseRunTest, TheBrakeLampsGlowWhileTheDriverBrakes) {
    Seconds(2);  // past the countdown
    auto* lamps = car().gameObject().GetComponent<fuelrun::BrakeLights>();
    ASSERT_NE(lamps, nullptr);
    ASSERT_NE(lamps->body, nullptr);
    EXPECT_EQ(lamps->body->lampGlow, 0);
    auto& in = platform::VehicleInput::Current();
    in.throttle = 1;
    // A full second of throttle gets the car moving, so the brake below acts on a rolling car.
    Seconds(1);
    EXPECT_EQ(lamps->body->lampGlow, 0) << "not while driving on";
    in.throttle = 0;
    in.brake = 1;
    Seconds(0.2f);
    EXPECT_GT(lamps->body->lampGlow, 0);
    in.brake = 0;
    in.throttle = 1;
    Seconds(0.2f);
    EXPECT_EQ(lamps->body->lampGlow, 0);
    // Releases the throttle set above, which would otherwise stay at 1 in the shared input object.
    in.Clear();
}

TEST_F(ChaseRunTest, PausingDuringTheCountdownDelaysTheGoSignal) {
    Seconds(0.5f);
    engine::Time::SetTimeScale(0);
    Seconds(3);
    EXPECT_FALSE(car().canControl);
    engine::Time::SetTimeScale(1);
    // Adds up to 1.3 s of running time, short of the go signal at 1.5 s; the 0.4 s below makes it
    // 1.7 s. A countdown that ignored the time scale would have handed over control during the 3 s
    // pause.
    Seconds(0.8f);
    EXPECT_FALSE(car().canControl);
    Seconds(0.4f);
    EXPECT_TRUE(car().canControl);
}

TEST_F(ChaseRunTest, AnEngineStoppedDuringTheCountdownEndsTheChaseAtTheNextStep) {
    Seconds(0.2f);
    car().StopEngine();
    // Two frames after the stop the chase has to be over, long before the go signal at 1.5 s, so
    // the end does not wait for the countdown to finish.
    engine().Frame(play_testing::kFrame);
    engine().Frame(play_testing::kFrame);
    EXPECT_TRUE(GameOverOpen());
    EXPECT_EQ(engine::Time::timeScale(), 0);
}

TEST_F(ChaseRunTest, TheChaseEndsWhenTheTankRunsDry) {
    Seconds(2);  // past the countdown
    car().fuelLevel = 0.3f;
    platform::VehicleInput::Current().throttle = 1;
    EXPECT_TRUE(engine().RunUntil([&] { return GameOverOpen(); }, 30, play_testing::kFrame));
    EXPECT_FALSE(car().engineRunning());
    // Compared exactly, so the burn has to stop at 0 and not go below it.
    EXPECT_EQ(car().fuelLevel, 0);
    EXPECT_EQ(engine::Time::timeScale(), 0);
}

TEST_F(ChaseRunTest, LowFuelWarnsBelowTwentyAndRepeatsEveryFiveSeconds) {
    Seconds(2);
    car().useFuel = false;  // the level stays where the case puts it
    struct Case {
        float fuel;
        int atOnce, afterFiveSeconds;
    };
    // The limit itself does not warn: 20.0 gives no play, 19.9 gives one. The checks fall 0.1, 4.8
    // and 5.2 s after the level is set, so the repeat must come between the last two. The silent
    // case goes first, so no warning is already repeating when the second starts.
    const Case cases[] = {{20.0f, 0, 0}, {19.9f, 1, 2}};
    int before = chase().hurryUpAnim->playCount();
    for (const Case& c : cases) {
        SCOPED_TRACE("fuel " + std::to_string(c.fuel));
        car().fuelLevel = c.fuel;
        Seconds(0.1f);
        EXPECT_EQ(chase().hurryUpAnim->playCount() - before, c.atOnce);
        Seconds(4.7f);
        EXPECT_EQ(chase().hurryUpAnim->playCount() - before, c.atOnce);
        Seconds(0.4f);
        EXPECT_EQ(chase().hurryUpAnim->playCount() - before, c.afterFiveSeconds);
        // Moves the baseline on, so that each case counts its own plays from zero.
        before = chase().hurryUpAnim->playCount();
    }
}

}  // namespace
