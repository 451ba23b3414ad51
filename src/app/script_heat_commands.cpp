#include "app/script_heat_commands.h"

#include <string>

#include "app/number_text.h"
#include "app/script_drive_commands.h"
#include "chase/police_dispatch.h"

namespace app {

const fuelrun::PoliceDispatch* LiveDispatch() {
    const fuelrun::PoliceDispatch* dispatch = fuelrun::PoliceDispatch::Instance();
    return dispatch && dispatch->isActiveAndEnabled() ? dispatch : nullptr;
}

namespace {
using Words = std::vector<std::string>;
using fuelrun::PoliceDispatch;

const char* kNoChase = "there is no chase with police";

// The value a line reads: police cars on duty, or the heat level.
bool Read(const std::string& what, float& value) {
    const PoliceDispatch* dispatch = LiveDispatch();
    if (!dispatch) return false;
    value = what == "heat" ? float(dispatch->heat().level()) : float(dispatch->policeOnDuty());
    return true;
}

std::string Compare(const std::string& what, const Words& w) {
    if (w.size() < 2) return "usage: expect " + what + " <|>|= N";
    float value = 0;
    if (!Read(what, value)) return kNoChase;
    return CompareTo(what == "heat" ? "the heat" : "the police on duty", value, w[0], w[1]);
}

void AddCount(ScriptDriver& driver, const std::string& what) {
    driver.AddExpectation(what, [what](const Words& w, const std::string&) { return Compare(what, w); });
    driver.AddWaitCondition(what, [what](const Words& w, ScriptDriver::WaitCondition& c) {
        float n = 0;
        if (w.size() < 2 || w[0] != ">") return "usage: wait-until " + what + " > N [SECONDS]";
        if (!ParseNumber(w[1], n)) return "'" + w[1] + "' is not a number";
        if (!Read(what, n)) return std::string(kNoChase);
        Words test(w.begin(), w.begin() + 2);
        c.holds = [what, test] { return Compare(what, test).empty(); };
        c.words = 2;
        return std::string();
    });
}
}  // namespace

void AddHeatCommands(ScriptDriver& driver) {
    AddCount(driver, "police-count");
    AddCount(driver, "heat");
    driver.AddWaitCondition("lost", [](const Words&, ScriptDriver::WaitCondition& c) {
        if (!LiveDispatch()) return std::string(kNoChase);
        c.holds = [] {
            const PoliceDispatch* dispatch = LiveDispatch();
            return dispatch && dispatch->lost();
        };
        c.words = 0;
        return std::string();
    });
}

}  // namespace app
