// The game's scripts in tests/scripts, played headless from the first frame, and the
// same script with the same seed giving the same world twice.
#include <cstdint>
#include <cstring>

#include "drive_session.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/time.h"
#include "engine/ui/widget.h"

using drive_testing::DriveTest;

namespace {
std::string Script(const std::string& name) {
    return testing_support::ReadFile(std::string(FUELRUN_SOURCE_DIR) + "/tests/scripts/" + name);
}

// Every body's pose, bit for bit, in creation order.
std::uint64_t HashBodies(engine::Engine& e, int* bodies) {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](float f) {
        std::uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        for (int i = 0; i < 4; ++i) h = (h ^ ((bits >> (8 * i)) & 0xff)) * 1099511628211ull;
    };
    *bodies = 0;
    for (auto& o : e.objects()) {
        if (o->destroyed() || !o->activeInHierarchy() || !o->GetComponent<engine::Rigidbody>()) continue;
        ++*bodies;
        engine::Vec3 p = o->transform().position();
        engine::Quat q = o->transform().rotation();
        for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) mix(f);
    }
    return h;
}
}  // namespace

TEST_F(DriveTest, ChaseHeatScriptPlays) {
    StartGarage();
    EXPECT_PLAYS(Script("chase_heat.txt"));
}

TEST_F(DriveTest, FreeDriveScriptPlays) {
    StartGarage();
    EXPECT_PLAYS(Script("free_drive.txt"));
}

TEST_F(DriveTest, ChaseScriptPlaysFromTheGarageToTheGameOverAndBack) {
    StartGarage();
    EXPECT_PLAYS(Script("chase_to_game_over.txt"));
    EXPECT_EQ(player().Money, 5000 + player().bestScore) << "the single revenue is the chase's score";
}

TEST_F(DriveTest, WindowTourPlaysHeadlessToo) {
    StartGarage();
    EXPECT_PLAYS(Script("window_tour.txt"));
    EXPECT_TRUE(engine::Log::Contains("screenshot SHOTS/4-game-over.png skipped: no window"));
}

TEST_F(DriveTest, SameScriptAndSeedGiveTheSameWorld) {
    const std::string script =
        "press Button_PanelMain_Drive\npress Button_Drive_Chasing\nwait 2\nhold throttle 4\nhold left 1\n"
        "hold throttle 3\nhold right 0.5\nwait 1\n";
    std::uint64_t hashes[2];
    int bodies[2];
    for (int run = 0; run < 2; ++run) {
        platform::VehicleSettings::Get() = {};
        platform::VehicleInput::Current().Clear();
        session.reset();
        testing_support::TempDir runDir;
        session = testing_support::StartGame(runDir.path());
        ASSERT_TRUE(InGarage());
        EXPECT_PLAYS(script);
        hashes[run] = HashBodies(engine(), &bodies[run]);
        session.reset();
    }
    EXPECT_GT(bodies[0], 2) << "the player, the police and traffic";
    EXPECT_EQ(bodies[0], bodies[1]);
    EXPECT_EQ(hashes[0], hashes[1]);
}

TEST_F(DriveTest, TrafficDriveScriptPlaysWithoutOverlaps) {
    StartGarage();
    EXPECT_PLAYS(Script("traffic_drive.txt"));
    app::ScriptResult wrong = Run("expect traffic-overlaps 3\n");
    EXPECT_FALSE(wrong.ok);
    EXPECT_NE(wrong.why.find("overlapped 0 times, not 3"), std::string::npos) << wrong.why;
    app::ScriptResult bad = Run("expect traffic-overlaps many\n");
    EXPECT_NE(bad.why.find("usage: expect traffic-overlaps NUMBER"), std::string::npos) << bad.why;
    // A building between the camera and the car is seen.
    auto* car = platform::PlayerVehicle();
    engine::GameObject* wall = engine().CreateObject("TestWall");
    wall->transform().localPosition = (car->transform().position() + engine().Find("DrivingCamera")->transform().position()) * 0.5f;
    wall->AddComponent<engine::BoxCollider>()->size = {12, 12, 0.5f};
    wall->transform().localRotation = car->transform().rotation();
    app::ScriptResult hidden = Run("expect camera-clear\n");
    EXPECT_FALSE(hidden.ok);
    EXPECT_NE(hidden.why.find("TestWall"), std::string::npos) << hidden.why;
}

// A watch checks its expectation after every frame: a fault that comes and goes
// between two lines is still caught, on the line that was running, with when.
TEST_F(DriveTest, AWatchCatchesAFaultBetweenTwoLines) {
    StartGarage();
    ASSERT_TRUE(EnterDrive(0));
    auto* speed = engine().Find("SpeedBack");
    ASSERT_NE(speed, nullptr);
    EXPECT_PLAYS("expect hud-clear\nwatch hud-clear\nwait 0.5\n");
    // The speed read-out's plate slides over the fuel gauge for a moment, and back.
    engine::GameObject* mover = engine().CreateObject("Mover");
    struct Slide : engine::Component {
        engine::Widget* plate = nullptr;
        float t = 0, x0 = 0;
        void Update() override {
            t += engine::Time::deltaTime();
            plate->rect.x = t > 0.2f && t < 0.3f ? 100 : x0;
        }
    };
    auto* slide = mover->AddComponent<Slide>();
    slide->plate = speed->GetComponent<engine::Widget>();
    slide->x0 = slide->plate->rect.x;
    app::ScriptResult r = Run("watch hud-clear\nwait 1\nexpect hud-clear\n");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.line, 2);
    EXPECT_NE(r.why.find("watched hud-clear failed"), std::string::npos) << r.why;
    EXPECT_NE(r.why.find("SpeedBack"), std::string::npos) << r.why;
    EXPECT_EQ(Run("watch\n").why, "usage: watch KIND ... | watch off");
    EXPECT_EQ(Run("watch nothing\n").why, "there is no expectation nothing");
    // Off, a fault no longer stops the script.
    slide->t = 0;
    slide->plate->rect.x = slide->x0;
    EXPECT_PLAYS("watch hud-clear\nwatch off\nwait 1\n");
}
