#include "backends/web/browser_page.h"

#include <emscripten.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "backends/sdl/canvas_layout.h"
#include "engine/file_io.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/ui/widget.h"
#include "platform/device.h"
#include "platform/links.h"
#include "platform/save_transfer.h"
#include "platform/vehicle/player_vehicle.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/vehicle_input.h"
#include "profile/player.h"
#include "profile/save_import.h"
#include "profile/save_system.h"
#include "shell/imported_save.h"

namespace backends {

void ShowOutcomeOnPage(const std::string& text) {
    std::printf("%s\n", text.c_str());
    std::fflush(stdout);
    EM_ASM({ document.title = UTF8ToString($0); }, text.c_str());
}

namespace {
engine::Engine* g_engine = nullptr;
engine::SafeInsets g_safeInsets;
}  // namespace

engine::SafeInsets PageSafeInsets() { return g_safeInsets; }

SceneDrawStats& PageDrawStats() {
    static SceneDrawStats stats;
    return stats;
}

void ConnectToPage(engine::Engine& engine) {
    g_engine = &engine;
    engine::SetFileWrittenListener([](const std::string&) {
        EM_ASM({
            if (Module.fuelrunPersist) Module.fuelrunPersist();
        });
    });
    platform::SaveTransfer::Install({
        [] {
            std::string path = fuelrun::SaveSystem::SavePath();
            EM_ASM({ Module.fuelrunExportSave(UTF8ToString($0)); }, path.c_str());
        },
        [] { EM_ASM({ Module.fuelrunImportSave(); }); },
    });
    platform::Device::Hooks device;
    if (EM_ASM_INT({ return typeof navigator.vibrate === 'function' ? 1 : 0; }))
        device.vibrate = [](int milliseconds) { EM_ASM({ navigator.vibrate($0); }, milliseconds); };
    device.keepScreenOn = [](bool on) {
        EM_ASM({ if (Module.fuelrunKeepScreenOn) Module.fuelrunKeepScreenOn(!!$0); }, on);
    };
    device.canQuit = false;  // a page cannot close itself; it would be left dark
    platform::Device::Install(std::move(device));

    // No store page to rate the game in from a browser: its own site instead. A friend
    // is told of the page the game was served from, through the share sheet where the
    // browser has one (else the link is copied).
    platform::Links::SetDefaultTarget(platform::Link::RateStore, "https://fuelrun.games/");
    std::string here(1024, '\0');
    EM_ASM({ stringToUTF8(location.origin + location.pathname, $0, $1); }, here.data(), static_cast<int>(here.size()));
    here.resize(std::strlen(here.c_str()));
    if (platform::Links::IsWebAddress(here)) platform::Links::SetDefaultTarget(platform::Link::GamePage, here);
    platform::Links::SetSharer([](const std::string& url, const std::string& text) {
        return EM_ASM_INT({ return Module.fuelrunShare(UTF8ToString($0), UTF8ToString($1)) ? 1 : 0; }, url.c_str(),
                          text.c_str()) != 0;
    });
}

}  // namespace backends

// Called by the page with a picked file copied into the browser's memory: empty when
// it became the save, else why not (the game tells the player itself).
extern "C" EMSCRIPTEN_KEEPALIVE const char* fuelrun_import_save(const char* path) {
    static std::string why;
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (engine::ReadWholeFile(path, 1 << 20, &bytes, &error) != engine::ReadStatus::Ok) {
        why = "it cannot be read: " + error;
        fuelrun::RefuseImportedSave(why);
        return why.c_str();
    }
    why = fuelrun::TakeImportedSave(bytes) ? std::string() : std::string(fuelrun::kNotASaveMessage);
    return why.c_str();
}

// Called by the page when it is hidden or the phone is turned upright.
extern "C" EMSCRIPTEN_KEEPALIVE void fuelrun_put_away() { platform::Device::PutAway(); }

// Called by the page with its safe-area insets in CSS pixels (left, top, right, bottom).
// Anything not a number, below 0 or of 1000 pixels and more counts as 0.
extern "C" EMSCRIPTEN_KEEPALIVE void fuelrun_set_safe_area(double left, double top, double right, double bottom) {
    auto inset = [](double v) { return std::isfinite(v) && v > 0 && v < 1000 ? static_cast<float>(v) : 0.0f; };
    backends::g_safeInsets = {inset(left), inset(top), inset(right), inset(bottom)};
}

// What the page's tests look at: the driven car's speed, what the controls ask of it,
// the profile's money, the share of the window the 3D view is drawn at, the time scale
// and game time (a pause holds both still) and whether the screen is kept on.
extern "C" EMSCRIPTEN_KEEPALIVE const char* fuelrun_status() {
    static std::string text;
    platform::VehicleController* car = platform::PlayerVehicle();
    fuelrun::Player* player = fuelrun::Player::Instance();
    const platform::VehicleInput& input = platform::VehicleInput::Current();
    char buf[300];
    std::snprintf(buf, sizeof buf,
                  "{\"driving\":%s,\"speedKmh\":%.2f,\"throttle\":%.2f,\"steer\":%.2f,\"money\":%ld,\"viewScale\":%.2f,"
                  "\"timeScale\":%.2f,\"gameTime\":%.3f,\"screenOn\":%s}",
                  car ? "true" : "false", car ? static_cast<double>(car->speedKmh()) : 0.0,
                  static_cast<double>(input.throttle), static_cast<double>(input.steer),
                  player ? static_cast<long>(player->Money) : -1L,
                  static_cast<double>(backends::PageDrawStats().viewScale),
                  static_cast<double>(engine::Time::timeScale()),
                  backends::g_engine ? backends::g_engine->clock().time : 0.0,
                  platform::Device::screenKeptOn() ? "true" : "false");
    text = buf;
    return text.c_str();
}

// Where the shown widget of that name is on the page, in CSS pixels, as
// {"x":..,"y":..,"width":..,"height":..}; empty when none is shown.
extern "C" EMSCRIPTEN_KEEPALIVE const char* fuelrun_widget(const char* name) {
    static std::string text;
    text.clear();
    if (!backends::g_engine) return text.c_str();
    // The frame the widgets were last laid out in, safe area included.
    backends::CanvasLayout layout;
    layout.frame = backends::g_engine->canvasFrame();
    layout.scale = layout.frame.scale;
    for (auto& o : backends::g_engine->objects()) {
        if (o->destroyed() || o->name() != name) continue;
        auto* widget = o->GetComponent<engine::Widget>();
        if (!widget || !widget->isActiveAndEnabled()) continue;
        engine::UiRect placed = layout.Place(*widget);
        backends::CanvasPoint at = layout.ToWindow({placed.x, placed.y});
        char buf[160];
        std::snprintf(buf, sizeof buf, "{\"x\":%.1f,\"y\":%.1f,\"width\":%.1f,\"height\":%.1f}", at.x, at.y,
                      placed.width * layout.scale, placed.height * layout.scale);
        text = buf;
        break;
    }
    return text.c_str();
}
