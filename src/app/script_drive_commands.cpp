#include "app/script_drive_commands.h"

#include "app/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/time.h"
#include "platform/vehicle/player_vehicle.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/vehicle_input.h"
#include "profile/player.h"

namespace app {

std::string CompareTo(const char* what, float actual, const std::string& op, const std::string& number) {
    // Refusing other operators here means the final false in the chain below is not reached.
    if (op != "<" && op != ">" && op != "=") return "compare with <, > or =, not " + op;
    float want = 0;
    if (!ParseNumber(number, want)) return "'" + number + "' is not a number";
    // The margin for "=" grows with the wanted number: 50 accepts about 49.95 to 50.05, while 0
    // accepts 0.001 either way. "<" and ">" are strict and have no margin.
    bool held = op == "<"   ? actual < want
                : op == ">" ? actual > want
                : op == "=" ? std::fabs(actual - want) <= 1e-3f * std::max(1.0f, std::fabs(want))
                            : false;
    return held ? std::string() : std::string(what) + " is " + std::to_string(actual) + ", not " + op + " " + number;
}

namespace {
using Words = std::vector<std::string>;

// Whole numbers compare exactly (a balance can pass what a float holds exactly).
std::string EqualsWhole(const char* what, long long actual, const std::string& number) {
    // As a float, 16777217 would round to 16777216 and the two would pass as equal. The integer
    // parse also refuses "100.0", because text is left over after the 100.
    long long want = 0;
    if (!ParseNumber(number, want)) return "'" + number + "' is not a whole number";
    return actual == want ? std::string() : std::string(what) + " is " + std::to_string(actual) + ", not " + number;
}

std::string NoCar() { return "there is no player vehicle"; }

// hold INPUT[+INPUT...] SECONDS: the driver holds those inputs together for that
// long, then lets go.
void AddHoldCommand(ScriptDriver& driver) {
    driver.AddCommand("hold", [&driver](const Words& w, const std::string&) {
        // The lambda has no declared return type, so its returns must agree on std::string; a bare
        // literal here would not compile beside the others.
        if (w.size() < 2) return std::string("usage: hold throttle|brake|left|right|handbrake|nitro[+...] SECONDS");
        float seconds = 0;
        if (!ParseSeconds(w[1], seconds)) return NotSeconds(w[1]);
        static const char* const kInputs[] = {"throttle", "brake", "left", "right", "handbrake", "nitro"};
        std::vector<std::string> inputs;
        // Splits at the plus signs. For "throttle+left" the first piece ends at 8 and the second
        // at 13, the length, which sets from to 14 and ends the loop. The "<=" lets "throttle+"
        // yield an empty last piece, which the check below refuses.
        for (size_t from = 0; from <= w[0].size();) {
            size_t plus = std::min(w[0].find('+', from), w[0].size());
            inputs.push_back(w[0].substr(from, plus - from));
            from = plus + 1;
        }
        // The whole list is checked before the first frame, so a misspelled name fails the line
        // without moving the car.
        for (const std::string& input : inputs)
            if (std::find(std::begin(kInputs), std::end(kInputs), input) == std::end(kInputs))
                return "there is no driving input '" + input + "'";
        // Touches just the named inputs. Left and right share the steer value, so the later one
        // wins: "left+right" steers right.
        auto set = [&inputs](platform::VehicleInput& in, bool on) {
            float v = on ? 1.0f : 0.0f;
            for (const std::string& input : inputs) {
                if (input == "throttle") in.throttle = v;
                else if (input == "brake") in.brake = v;
                else if (input == "left") in.steer = -v;
                else if (input == "right") in.steer = v;
                else if (input == "handbrake") in.handbrake = v;
                else if (input == "nitro") in.nitro = on;
            }
        };
        // Half a second gives 30 frames. Zero seconds gives none, and the line then merely
        // releases the inputs.
        int frames = FramesFor(seconds);
        auto& current = platform::VehicleInput::Current();
        // Set before every frame: a window rebuilds the inputs from its devices each frame.
        for (int i = 0; i < frames && !driver.engine().quitRequested(); ++i) {
            set(current, true);
            driver.RunFrames(1);
        }
        set(current, false);
        // No frame follows the release, so the game first sees the inputs let go in the next frame
        // that a later line runs.
        return std::string();
    });
}

// set-fuel LITRES: puts that much in the player vehicle's tank (within its capacity), so
// a watched session can reach the empty tank without driving for minutes.
void AddSetFuelCommand(ScriptDriver& driver) {
    driver.AddCommand("set-fuel", [](const Words& w, const std::string&) {
        float litres = 0;
        // ParseNumber has already refused infinities and not-a-number, so the minimum below works
        // on an ordinary value.
        if (w.empty() || !ParseNumber(w[0], litres) || litres < 0) return std::string("usage: set-fuel LITRES");
        platform::VehicleController* car = platform::PlayerVehicle();
        if (!car) return NoCar();
        // With a tank of 60, "set-fuel 100" leaves 60.
        car->fuelLevel = std::min(litres, car->fuelTankCapacity);
        return std::string();
    });
}

void AddDriveExpectations(ScriptDriver& driver) {
    driver.AddExpectation("fuel", [](const Words& w, const std::string&) {
        if (w.size() < 2) return std::string("usage: expect fuel <|>|= NUMBER");
        platform::VehicleController* car = platform::PlayerVehicle();
        return car ? CompareTo("the fuel level", car->fuelLevel, w[0], w[1]) : NoCar();
    });
    driver.AddExpectation("speed", [](const Words& w, const std::string&) {
        if (w.size() < 2) return std::string("usage: expect speed <|>|= NUMBER");
        platform::VehicleController* car = platform::PlayerVehicle();
        return car ? CompareTo("the speed (km/h)", car->speedKmh(), w[0], w[1]) : NoCar();
    });
    // Waiting on the speed: a car coasting into a wall is stopped by it.
    driver.AddWaitCondition("speed", [](const Words& w, ScriptDriver::WaitCondition& c) {
        float number = 0;
        if (w.size() < 2 || (w[0] != "<" && w[0] != ">") || !ParseNumber(w[1], number))
            return std::string("usage: wait-until speed <|> KMH [SECONDS]");
        if (!platform::PlayerVehicle()) return NoCar();
        std::string op = w[0], value = w[1];
        c.holds = [op, value] {
            platform::VehicleController* car = platform::PlayerVehicle();
            return car && CompareTo("the speed (km/h)", car->speedKmh(), op, value).empty();
        };
        c.words = 2;
        return std::string();
    });
    driver.AddExpectation("engine", [](const Words& w, const std::string&) {
        if (w.empty() || (w[0] != "running" && w[0] != "stopped")) return std::string("usage: expect engine running|stopped");
        platform::VehicleController* car = platform::PlayerVehicle();
        if (!car) return NoCar();
        bool want = w[0] == "running";
        return car->engineRunning() == want ? std::string()
                                            : std::string("the engine is ") + (want ? "stopped" : "running");
    });
    driver.AddExpectation("timescale", [](const Words& w, const std::string&) {
        if (w.empty()) return std::string("usage: expect timescale NUMBER");
        return CompareTo("the time scale", engine::Time::timeScale(), "=", w[0]);
    });
    driver.AddExpectation("money", [](const Words& w, const std::string&) {
        if (w.empty()) return std::string("usage: expect money NUMBER");
        fuelrun::Player* player = fuelrun::Player::Instance();
        if (!player) return std::string("there is no profile");
        return EqualsWhole("the money", player->Money, w[0]);
    });
    driver.AddExpectation("bestscore", [](const Words& w, const std::string&) {
        if (w.empty()) return std::string("usage: expect bestscore NUMBER");
        fuelrun::Player* player = fuelrun::Player::Instance();
        if (!player) return std::string("there is no profile");
        return EqualsWhole("the best score", player->bestScore, w[0]);
    });
}
}  // namespace

// The three groups use different names, so the order of these calls does not matter.
void AddDriveCommands(ScriptDriver& driver) {
    AddHoldCommand(driver);
    AddSetFuelCommand(driver);
    AddDriveExpectations(driver);
}

}  // namespace app
