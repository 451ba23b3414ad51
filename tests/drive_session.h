#pragma once
// Shared by the drive and chase tests: the game started headless in its own data
// folder, played from the garage into the play scene the way a player presses.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/script_driver.h"
#include "drive/play_scene_manager.h"
#include "drive/play_scene_menu_manager.h"
#include "engine/engine.h"
#include "platform/vehicle/player_vehicle.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/vehicle/vehicle_settings.h"
#include "platform/vehicle_input.h"
#include "profile/player.h"
#include "shell/main_menu_manager.h"
#include "test_support.h"

namespace drive_testing {

constexpr float kFrame = 1.0f / 60;

// The garage buttons that start each drive mode.
inline std::string DriveButtons(int mode) {
    switch (mode) {
        case 0: return "press Button_PanelMain_Drive\npress Button_Drive_Free_Open\npress Button_Drive_Free_Arcade\n";
        case 1: return "press Button_PanelMain_Drive\npress Button_Drive_Traffic\n";
        default: return "press Button_PanelMain_Drive\npress Button_Drive_Chasing\n";
    }
}

class DriveTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::VehicleSettings::Get() = {};
        platform::VehicleInput::Current().Clear();
    }
    void TearDown() override { platform::VehicleInput::Current().Clear(); }

    void StartGarage() {
        session.reset();
        session = testing_support::StartGame(dir.path());
        ASSERT_TRUE(InGarage());
    }
    bool InGarage() {
        return engine().RunUntil([] { return fuelrun::MainMenuManager::Instance() != nullptr; }, 3, kFrame) &&
               (engine().RunFrames(2, kFrame), true);
    }
    // Changes the stored profile, then starts the game again so it opens on it.
    void WithProfile(const std::function<void(fuelrun::Player&)>& change) {
        if (!session) StartGarage();
        change(player());
        player().SavePlayer();
        StartGarage();
    }
    // From the garage into a drive of the shown car; true once the car stands there.
    bool EnterDrive(int mode = 0) {
        app::ScriptResult r = Run(DriveButtons(mode));
        EXPECT_TRUE(r.ok) << r.why;
        bool up = engine().RunUntil(
            [] { return fuelrun::PlaySceneManager::Instance() && platform::PlayerVehicle(); }, 3, kFrame);
        engine().RunFrames(2, kFrame);
        return up;
    }
    void BackToGarage() {
        menu().Open_PauseMenu();
        menu().OpenMainMenu();
        ASSERT_TRUE(InGarage());
    }

    app::ScriptResult Run(const std::string& script) { return app::RunScript(*session, script); }
    void Seconds(float s) { engine().RunFrames(static_cast<int>(s / kFrame + 0.5f), kFrame); }

    engine::Engine& engine() { return session->engine(); }
    fuelrun::Player& player() { return *fuelrun::Player::Instance(); }
    fuelrun::PlaySceneMenuManager& menu() { return *fuelrun::PlaySceneMenuManager::Instance(); }
    fuelrun::PlaySceneManager& setup() { return *fuelrun::PlaySceneManager::Instance(); }
    platform::VehicleController& car() { return *platform::PlayerVehicle(); }
    bool Active(const std::string& name) { return engine().Find(name) != nullptr; }
    template <typename T>
    T* Widget(const std::string& name) {
        engine::GameObject* o = engine().FindAny(name);
        return o ? o->GetComponent<T>() : nullptr;
    }
    std::string SaveBytes() const { return testing_support::ReadFile(dir.file("ps.korvsv")); }

    testing_support::TempDir dir;
    std::unique_ptr<app::GameSession> session;
};

}  // namespace drive_testing

