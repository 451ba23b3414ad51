#include "platform/device.h"

#include <map>
#include <utility>
#include <vector>

#include "engine/settings_store.h"

namespace platform {
namespace {
constexpr const char* kVibrationKey = "vibration";

struct DeviceState {
    Device::Hooks hooks;
    bool screenOn = false;
    int nextListener = 1;
    std::map<int, std::function<void()>> putAway;
};
DeviceState& State() {
    static DeviceState s;
    return s;
}
}  // namespace

void Device::Install(Hooks hooks) {
    State().hooks = std::move(hooks);
    State().screenOn = false;
}

bool Device::CanVibrate() { return static_cast<bool>(State().hooks.vibrate); }
bool Device::VibrationOn() { return engine::Settings::GetInt(kVibrationKey, 1) != 0; }
void Device::SetVibrationOn(bool on) {
    engine::Settings::SetInt(kVibrationKey, on ? 1 : 0);
    engine::Settings::Save();
}
void Device::Vibrate(int milliseconds) {
    if (milliseconds > 0 && CanVibrate() && VibrationOn()) State().hooks.vibrate(milliseconds);
}

void Device::KeepScreenOn(bool on) {
    if (State().screenOn == on) return;
    State().screenOn = on;
    if (State().hooks.keepScreenOn) State().hooks.keepScreenOn(on);
}
bool Device::screenKeptOn() { return State().screenOn; }

bool Device::CanQuit() { return State().hooks.canQuit; }

int Device::ListenForPutAway(std::function<void()> listener) {
    const int id = State().nextListener++;
    State().putAway[id] = std::move(listener);
    return id;
}
void Device::StopListening(int id) { State().putAway.erase(id); }
void Device::PutAway() {
    // A listener may stop listening while it hears.
    std::vector<std::function<void()>> listeners;
    for (auto& [id, l] : State().putAway) listeners.push_back(l);
    for (auto& l : listeners) l();
}

}  // namespace platform
