// Commands that reach into the game's own systems, beside the generic ones.
#include "app/script_driver.h"

namespace app {

void AddGameCommands(ScriptDriver& driver) {}

}  // namespace app
