#pragma once
// What a phone offers the game beyond its screen and speakers, where the platform has
// it: a buzz, keeping the screen on while driving, telling the game it was put away
// (hidden, or turned upright), and whether the game may quit. The browser build
// installs the hooks; elsewhere there is no buzz, the screen is the system's, and the
// game quits as any program does.
#include <functional>
#include <string>

namespace platform {

class Device {
public:
    struct Hooks {
        std::function<void(int milliseconds)> vibrate;  // empty: the device cannot buzz
        std::function<void(bool on)> keepScreenOn;
        bool canQuit = true;  // false where quitting would leave a dead page
    };
    static void Install(Hooks hooks);

    // The player's vibration setting ("vibration" in the settings store, on at first):
    // only offered where the device can buzz.
    static bool CanVibrate();
    static bool VibrationOn();
    static void SetVibrationOn(bool on);
    // Buzzes when the device can and the player has not turned it off.
    static void Vibrate(int milliseconds);

    // While driving the screen stays on; in menus and once put away it may go dark.
    static void KeepScreenOn(bool on);
    static bool screenKeptOn();

    static bool CanQuit();

    // The platform says the game was put away; each listener hears it at once, before
    // another frame runs. A listener is removed by the id Listen gave.
    static int ListenForPutAway(std::function<void()> listener);
    static void StopListening(int id);
    static void PutAway();
};

}  // namespace platform
