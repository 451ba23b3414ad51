#include "app/script_chase_commands.h"

#include <string>

#include "chase/chasing_fuel_manage.h"
#include "chase/chasing_mode_manager.h"
#include "engine/engine.h"
#include "engine/physics/rigidbody.h"
#include "platform/vehicle/player_vehicle.h"
#include "platform/vehicle/vehicle_controller.h"

namespace app {

engine::GameObject* ScriptPlace(engine::Engine& e, const std::string& name) {
    if (name == "pickup") {
        auto* chase = fuelrun::ChasingModeManager::Instance();
        // The index may lie outside the list, so both ends are checked: with three pickups only 0,
        // 1 and 2 give an object.
        if (!chase || chase->randomInt < 0 || chase->randomInt >= static_cast<int>(chase->gasLoots.size()))
            return nullptr;
        return chase->gasLoots[chase->randomInt];
    }
    return e.FindAny(name);
}

std::string FuelRateIs(engine::Engine& e, const std::string& which) {
    auto* car = platform::PlayerVehicle();
    auto* zone = e.FindComponent<fuelrun::ChasingFuelManage>();
    if (!car || !zone) return "there is no chase with a player vehicle";
    if (which != "normal" && which != "chasing") return "the rate is normal or chasing, not " + which;
    float want = which == "normal" ? zone->normalRate : zone->chasingRate;
    // An exact float comparison: it holds when the rate was copied from the field unchanged. If
    // both fields have the same value, both names pass.
    return car->fuelConsumptionRate == want ? std::string()
                                            : "the fuel rate is " + std::to_string(car->fuelConsumptionRate);
}

namespace {
using Words = std::vector<std::string>;
}  // namespace

void AddChaseCommands(ScriptDriver& driver) {
    driver.AddCommand("place-car", [&driver](const Words& w, const std::string&) {
        if (w.empty() || w.size() > 2 || (w.size() == 2 && w[1] != "facing"))
            return std::string("usage: place-car NAME [facing]");
        auto* car = platform::PlayerVehicle();
        if (!car) return std::string("there is no player vehicle");
        engine::GameObject* at = ScriptPlace(driver.engine(), w[0]);
        if (!at) return "there is no '" + w[0] + "' to put the car on";
        car->transform().SetPosition(at->transform().position() + engine::Vec3{0, 0.3f, 0});
        if (w.size() == 2) car->transform().SetRotation(at->transform().rotation());
        if (auto* body = car->rigidbody()) {
            body->SetVelocity({});
            body->SetAngularVelocity({});
        }
        driver.RunFrames(6);  // the physics notices the car where it now stands
        return std::string();
    });
    driver.AddExpectation("score", [](const Words& w, const std::string&) {
        auto* chase = fuelrun::ChasingModeManager::Instance();
        if (!chase) return std::string("there is no chase");
        if (w.size() != 1) return std::string("usage: expect score NUMBER");
        return std::to_string(chase->score) == w[0] ? std::string()
                                                   : "the score is " + std::to_string(chase->score) + ", not " + w[0];
    });
    driver.AddExpectation("rate", [&driver](const Words& w, const std::string&) {
        if (w.size() != 1) return std::string("usage: expect rate normal|chasing");
        return FuelRateIs(driver.engine(), w[0]);
    });
}

}  // namespace app
