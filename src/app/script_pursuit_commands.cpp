/*
 * Registers the script lines that put the player's car on autopilot and that test or wait on
 * police distance, nitro and fuel rate. Each handler returns an empty string when its line is
 * accepted or holds, and otherwise the reason it failed. The police expectation and the police
 * wait share one comparison, so both judge a distance alike. A wait handler only checks its words
 * and hands back a test, which the driver then runs between frames.
 */
#include "app/script_pursuit_commands.h"

#include <limits>
#include <string>

#include "app/number_text.h"
#include "app/script_chase_commands.h"
#include "app/script_drive_commands.h"
#include "engine/game_object.h"
#include "platform/traffic/lane_autopilot.h"
#include "platform/traffic/police_chaser.h"
#include "platform/vehicle/player_vehicle.h"
#include "platform/vehicle/vehicle_controller.h"
#include "scenes/scene_options.h"

namespace app {
namespace {
using Words = std::vector<std::string>;

// Metres from the player's car to the nearest police car on duty; false with none.
bool PoliceDistance(float& metres) {
    // Without a car or any police it returns false and leaves metres untouched, so callers must
    // check the result first.
    auto* car = platform::PlayerVehicle();
    if (!car || platform::PoliceChaser::All().empty()) return false;
    // Starting from the largest float lets the first police car replace it: with cars 80 m and 35
    // m away the result is 35.
    metres = std::numeric_limits<float>::max();
    engine::Vec3 p = car->transform().position();
    for (platform::PoliceChaser* police : platform::PoliceChaser::All())
        metres = std::min(metres, Distance(p, police->transform().position()));
    return true;
}

// The words start after "police": "expect police < 50" arrives as "<" and "50", and "=" is
// refused.
std::string PoliceCompare(const Words& w) {
    if (w.size() < 2 || (w[0] != "<" && w[0] != ">")) return "usage: police <|> METRES";
    float metres = 0;
    if (!PoliceDistance(metres)) return "there are no police on duty";
    return CompareTo("the distance to the police (m)", metres, w[0], w[1]);
}

void AddAutopilot(ScriptDriver& driver) {
    driver.AddCommand("autopilot", [&driver](const Words& w, const std::string&) {
        const char* usage = "usage: autopilot SPEED [to NAME] | autopilot off";
        auto* car = platform::PlayerVehicle();
        if (!car) return std::string("there is no player vehicle");
        auto* pilot = car->gameObject().GetComponent<platform::LaneAutopilot>();
        // "off" is handled before the speed is parsed, and succeeds even when no autopilot is
        // running.
        if (w.size() == 1 && w[0] == "off") {
            if (pilot) driver.engine().Destroy(pilot);
            return std::string();
        }
        float kmh = 0;
        if (w.empty() || !ParseNumber(w[0], kmh) || kmh <= 0 || kmh > 400) return std::string(usage);
        // Only one word or three fit: "80" and "80 to pickup" pass, "80 to" does not.
        if (w.size() != 1 && (w.size() != 3 || w[1] != "to")) return std::string(usage);
        std::string name = w.size() == 3 ? w[2] : std::string();
        if (!name.empty() && !ScriptPlace(driver.engine(), name)) return "there is no '" + name + "' to drive to";
        if (pilot) {
            driver.engine().Destroy(pilot);
            driver.RunFrames(1);
        }
        pilot = car->gameObject().AddComponent<platform::LaneAutopilot>();
        pilot->topSpeed = kmh;
        // The junctions are drawn from the run's seed: a seeded session replays its drive.
        pilot->seed = fuelrun::CurrentSceneOptions().seed;
        // The place is looked up by name on every call, so a moving target is followed. The name
        // is copied because the function outlives this command.
        if (!name.empty()) {
            engine::Engine* e = &driver.engine();
            pilot->target = [e, name] { return ScriptPlace(*e, name); };
        }
        return std::string();
    });
}
}  // namespace

void AddPursuitCommands(ScriptDriver& driver) {
    AddAutopilot(driver);
    driver.AddExpectation("police", [](const Words& w, const std::string&) { return PoliceCompare(w); });
    driver.AddExpectation("nitro", [](const Words& w, const std::string&) {
        if (w.size() < 2) return std::string("usage: expect nitro <|>|= LEVEL");
        auto* car = platform::PlayerVehicle();
        if (!car) return std::string("there is no player vehicle");
        return CompareTo("the nitro bottle", car->nitroLevel(), w[0], w[1]);
    });
    driver.AddWaitCondition("police", [](const Words& w, ScriptDriver::WaitCondition& c) {
        if (w.size() < 2 || (w[0] != "<" && w[0] != ">")) return std::string("usage: wait-until police <|> METRES [SECONDS]");
        float metres = 0;
        if (!ParseNumber(w[1], metres)) return "'" + w[1] + "' is not a number of metres";
        // No police at the start fails the line at once; if they vanish later, the test is merely
        // false and the wait goes on.
        if (!PoliceDistance(metres)) return std::string("there are no police on duty");
        // The time limit stays out of the copied test: in "< 50 20" two words are taken and 20 is
        // the limit.
        Words test(w.begin(), w.begin() + 2);
        c.holds = [test] { return PoliceCompare(test).empty(); };
        c.words = 2;
        return std::string();
    });
    driver.AddWaitCondition("rate", [&driver](const Words& w, ScriptDriver::WaitCondition& c) {
        if (w.empty() || (w[0] != "normal" && w[0] != "chasing"))
            return std::string("usage: wait-until rate normal|chasing [SECONDS]");
        std::string which = w[0];
        engine::Engine* e = &driver.engine();
        // Only a reason that begins with "there is no" ends the wait here; any other means the
        // rate does not hold yet. Rewording that message in FuelRateIs would change this.
        if (auto why = FuelRateIs(*e, which); why.rfind("there is no", 0) == 0) return why;
        c.holds = [e, which] { return FuelRateIs(*e, which).empty(); };
        c.words = 1;
        return std::string();
    });
}

}  // namespace app
