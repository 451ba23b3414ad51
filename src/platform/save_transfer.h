#pragma once
// Moving the save between devices, where the platform offers a way: the browser build
// downloads the save file and reads one the player picks. Elsewhere the file itself is
// at hand in the data folder, and the settings show no such buttons.
#include <functional>

namespace platform {

class SaveTransfer {
public:
    struct Hooks {
        std::function<void()> exportSave;  // hand the current save file to the player
        std::function<void()> importSave;  // let the player pick a save file to use
    };
    static void Install(Hooks hooks);
    static bool Available();
    static void Export();
    static void Import();
};

}  // namespace platform
