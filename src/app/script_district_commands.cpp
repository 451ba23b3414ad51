#include "app/script_district_commands.h"

#include <cmath>
#include <cstdio>
#include <iostream>

#include "app/script_heat_commands.h"
#include "chase/police_dispatch.h"
#include "platform/vehicle/player_vehicle.h"
#include "platform/vehicle/vehicle_controller.h"
#include "scenes/play/city_districts.h"

namespace app {
namespace {
using Words = std::vector<std::string>;

// The chase's heat level, 0 outside a chase.
int ChaseHeat(engine::Engine&) {
    const fuelrun::PoliceDispatch* dispatch = LiveDispatch();
    return dispatch ? dispatch->heat().level() : 0;
}

// Police cars on duty, as `expect police-count` reads them; 0 outside a chase.
int PoliceCount(engine::Engine&) {
    const fuelrun::PoliceDispatch* dispatch = LiveDispatch();
    return dispatch ? dispatch->policeOnDuty() : 0;
}

std::string Fixed(float v) {
    if (std::abs(v) < 0.05f) v = 0;  // a car at rest reads 0.0, never -0.0
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

// The quarter the player's car is in, or why there is none.
bool CarDistrict(engine::Engine& e, std::string& name) {
    auto* car = platform::PlayerVehicle();
    const fuelrun::CityPlan* plan = fuelrun::SceneCityPlan(e);
    if (!car || !plan) {
        name = car ? "this scene's city has no quarters" : "there is no player vehicle";
        return false;
    }
    name = fuelrun::DistrictName(plan->At(car->transform().position()));
    return true;
}

std::string DistrictIs(engine::Engine& e, const std::string& want) {
    std::string here;
    if (!CarDistrict(e, here)) return here;
    return here == want ? std::string() : "the car is in the " + here + ", not the " + want;
}

std::string CheckName(const std::string& name) {
    fuelrun::District d;
    return fuelrun::DistrictFromName(name, d) ? std::string()
                                              : "there is no district " + name +
                                                    " (centre, waterfront, residential, ring)";
}
}  // namespace

bool ScriptReading(engine::Engine& e, const std::string& what, std::string& value) {
    auto* car = platform::PlayerVehicle();
    if (what == "district") {
        CarDistrict(e, value);
        if (!car || !fuelrun::SceneCityPlan(e)) value = "none";
    } else if (what == "position") {
        engine::Vec3 p = car ? car->transform().position() : engine::Vec3{};
        value = Fixed(p.x) + " " + Fixed(p.y) + " " + Fixed(p.z);
    } else if (what == "speed") {
        value = Fixed(car ? car->speedKmh() : 0);
    } else if (what == "fuel") {
        value = Fixed(car ? car->fuelLevel : 0);
    } else if (what == "heat") {
        value = std::to_string(ChaseHeat(e));
    } else if (what == "police-count") {
        value = std::to_string(PoliceCount(e));
    } else {
        return false;
    }
    return true;
}

void AddDistrictCommands(ScriptDriver& driver) {
    driver.AddExpectation("district", [&driver](const Words& w, const std::string&) {
        if (w.size() != 1) return std::string("usage: expect district NAME");
        if (auto why = CheckName(w[0]); !why.empty()) return why;
        return DistrictIs(driver.engine(), w[0]);
    });
    driver.AddWaitCondition("district", [&driver](const Words& w, ScriptDriver::WaitCondition& c) {
        if (w.empty()) return std::string("usage: wait-until district NAME [SECONDS]");
        if (auto why = CheckName(w[0]); !why.empty()) return why;
        engine::Engine* e = &driver.engine();
        std::string here;
        if (!CarDistrict(*e, here)) return here;
        std::string want = w[0];
        c.holds = [e, want] { return DistrictIs(*e, want).empty(); };
        c.words = 1;
        return std::string();
    });
    driver.AddCommand("print", [&driver](const Words& w, const std::string&) {
        const char* usage = "usage: print district|position|speed|fuel|heat|police-count";
        std::string value;
        if (w.size() != 1 || !ScriptReading(driver.engine(), w[0], value)) return std::string(usage);
        std::cout << w[0] << " " << value << std::endl;
        return std::string();
    });
}

}  // namespace app
