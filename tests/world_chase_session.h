#pragma once
// Shared by the world and chase tests: the game started headless in its own data
// folder, driven from the garage into the play scene in one drive mode the way a
// player presses, with the player vehicle and the scene's managers at hand.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/script_driver.h"
#include "drive/play_scene_manager.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "platform/vehicle/player_vehicle.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/vehicle_input.h"
#include "shell/main_menu_manager.h"
#include "test_support.h"

namespace play_testing {

constexpr float kFrame = 1.0f / 60;

// The garage's presses after "DRIVE" that start each drive mode.
constexpr const char* kFreeDrive = "press Button_Drive_Free_Open\npress Button_Drive_Free_Arcade\n";
constexpr const char* kTrafficDrive = "press Button_Drive_Traffic\n";
constexpr const char* kChaseDrive = "press Button_Drive_Chasing\n";

class PlayTest : public ::testing::Test {
protected:
    void TearDown() override { platform::VehicleInput::Current().Clear(); }

    // modePresses: kFreeDrive, kTrafficDrive or kChaseDrive.
    void EnterDrive(const std::string& modePresses) {
        platform::VehicleInput::Current().Clear();
        engine::Random::InitState(1);
        session = testing_support::StartGame(dir.path());
        ASSERT_TRUE(engine().RunUntil([] { return fuelrun::MainMenuManager::Instance() != nullptr; }, 2, kFrame));
        engine().RunFrames(2, kFrame);
        app::ScriptResult r = Run("press Button_PanelMain_Drive\n" + modePresses);
        ASSERT_TRUE(r.ok) << r.why;
        ASSERT_TRUE(engine().RunUntil([] { return platform::PlayerVehicle() != nullptr; }, 5, kFrame));
    }

    app::ScriptResult Run(const std::string& script) { return app::RunScript(*session, script); }
    void Seconds(float s) { engine().RunFrames(static_cast<int>(s / kFrame + 0.5f), kFrame); }

    engine::Engine& engine() { return session->engine(); }
    platform::VehicleController& car() { return *platform::PlayerVehicle(); }
    bool Active(const std::string& name) { return engine().Find(name) != nullptr; }
    template <typename T>
    T* Get(const std::string& name) {
        engine::GameObject* o = engine().FindAny(name);
        return o ? o->GetComponent<T>() : nullptr;
    }

    testing_support::TempDir dir;
    std::unique_ptr<app::GameSession> session;
};

}  // namespace play_testing

// A script that must hold from its first line to its last.
#define EXPECT_PLAYS(script)                                                            \
    do {                                                                                \
        app::ScriptResult r_ = Run(script);                                             \
        EXPECT_TRUE(r_.ok) << "line " << r_.line << ": " << r_.why << "\n" << (script); \
    } while (0)
