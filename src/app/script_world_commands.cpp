#include "app/script_world_commands.h"

#include <string>

#include "app/number_text.h"
#include "engine/engine.h"
#include "engine/ui/hud_controls.h"
#include "platform/traffic/traffic_spawner.h"
#include "platform/vehicle/camera_clearance.h"
#include "platform/vehicle/player_vehicle.h"

namespace app {
namespace {
using Words = std::vector<std::string>;
}  // namespace

void AddWorldCommands(ScriptDriver& driver) {
    driver.AddCommand("drag", [&driver](const Words& w, const std::string&) {
        float dx = 0, dy = 0;
        if (w.size() != 2 || !ParseNumber(w[0], dx) || !ParseNumber(w[1], dy)) return std::string("usage: drag DX DY");
        driver.engine().input().AddScreenDrag(dx, dy);
        driver.RunFrames(1);
        return std::string();
    });
    driver.AddExpectation("traffic-overlaps", [&driver](const Words& w, const std::string&) {
        int want = 0;
        if (w.size() != 1 || !ParseNumber(w[0], want)) return std::string("usage: expect traffic-overlaps NUMBER");
        auto* traffic = driver.engine().FindComponent<platform::TrafficSpawner>();
        if (!traffic) return std::string("there is no traffic in this drive");
        int seen = traffic->overlapCount();
        return seen == want ? std::string()
                            : "traffic cars overlapped " + std::to_string(seen) + " times, not " + w[0];
    });
    driver.AddExpectation("hud-clear", [&driver](const Words& w, const std::string&) {
        if (!w.empty()) return std::string("usage: expect hud-clear");
        auto overlap = engine::FirstOverlap(engine::ShownControls(driver.engine()));
        return overlap ? *overlap + " overlap on the screen" : std::string();
    });
    driver.AddExpectation("camera-clear", [&driver](const Words& w, const std::string&) {
        if (!w.empty()) return std::string("usage: expect camera-clear");
        auto* car = platform::PlayerVehicle();
        if (!car) return std::string("there is no player vehicle");
        std::string why;
        return platform::CameraClear(driver.engine(), *car, &why) ? std::string() : why;
    });
}

}  // namespace app
