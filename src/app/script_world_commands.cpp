#include "app/script_world_commands.h"

#include <string>

#include "app/number_text.h"
#include "engine/engine.h"
#include "platform/traffic/traffic_spawner.h"

namespace app {
namespace {
using Words = std::vector<std::string>;
}  // namespace

void AddWorldCommands(ScriptDriver& driver) {
    driver.AddExpectation("traffic-overlaps", [&driver](const Words& w, const std::string&) {
        int want = 0;
        if (w.size() != 1 || !ParseNumber(w[0], want)) return std::string("usage: expect traffic-overlaps NUMBER");
        auto* traffic = driver.engine().FindComponent<platform::TrafficSpawner>();
        if (!traffic) return std::string("there is no traffic in this drive");
        int seen = traffic->overlapCount();
        return seen == want ? std::string()
                            : "traffic cars overlapped " + std::to_string(seen) + " times, not " + w[0];
    });
}

}  // namespace app
