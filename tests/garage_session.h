#pragma once
// Shared by the garage and shell tests: the game started headless in its own data
// folder and played into the garage, driven by scripts the way a player presses.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/script_driver.h"
#include "engine/engine.h"
#include "garage/car_color_manager.h"
#include "garage/change_car_menu.h"
#include "profile/player.h"
#include "scenes/garage/garage_builders.h"
#include "shell/main_menu_manager.h"
#include "test_support.h"

namespace garage_testing {

constexpr float kFrame = 1.0f / 60;

// The showcase position of a car number, or -1.
inline int ShowcasePosition(int carNumber) {
    const auto& order = fuelrun::garage_scene::kShowcaseOrder;
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] == carNumber) return static_cast<int>(i);
    return -1;
}

// "press NextCar" as often as it takes to go from the first car to that car.
inline std::string BrowseTo(int carNumber) {
    std::string s;
    for (int i = 0; i < ShowcasePosition(carNumber); ++i) s += "press NextCar\n";
    return s;
}

class GarageTest : public ::testing::Test {
protected:
    void StartGarage(bool dev = false) {
        session.reset();
        session = testing_support::StartGame(dir.path(), dev);
        // The garage is up once the menu has had its first frame.
        ASSERT_TRUE(engine().RunUntil([] { return fuelrun::MainMenuManager::Instance() != nullptr; }, 2, kFrame));
        engine().RunFrames(2, kFrame);
    }
    // Changes the stored profile, then starts the game again so the garage opens on it.
    void WithProfile(const std::function<void(fuelrun::Player&)>& change, bool dev = false) {
        if (!session) StartGarage(dev);
        change(player());
        player().SavePlayer();
        StartGarage(dev);
    }

    app::ScriptResult Run(const std::string& script) { return app::RunScript(*session, script); }

    engine::Engine& engine() { return session->engine(); }
    fuelrun::Player& player() { return *fuelrun::Player::Instance(); }
    fuelrun::MainMenuManager& menu() { return *fuelrun::MainMenuManager::Instance(); }
    fuelrun::CarColorManager& paint() { return *fuelrun::CarColorManager::Instance(); }
    int shownCar() { return paint().selectedCarNumber; }
    std::string SaveBytes() const { return testing_support::ReadFile(dir.file("ps.korvsv")); }
    bool Active(const std::string& name) { return engine().Find(name) != nullptr; }
    template <typename T>
    T* Widget(const std::string& name) {
        engine::GameObject* o = engine().FindAny(name);
        return o ? o->GetComponent<T>() : nullptr;
    }

    testing_support::TempDir dir;
    std::unique_ptr<app::GameSession> session;
};

}  // namespace garage_testing

