// Commands that reach into the game's own systems, beside the generic ones.
#include "app/script_audio_ad_commands.h"
#include "app/script_chase_commands.h"
#include "app/script_district_commands.h"
#include "app/script_drive_commands.h"
#include "app/script_driver.h"
#include "app/script_heat_commands.h"
#include "app/script_pursuit_commands.h"
#include "app/script_world_commands.h"

namespace app {

void AddGameCommands(ScriptDriver& driver) {
    AddAudioAndAdCommands(driver);
    AddDriveCommands(driver);
    AddChaseCommands(driver);
    AddPursuitCommands(driver);
    AddHeatCommands(driver);
    AddWorldCommands(driver);
    AddDistrictCommands(driver);
}

}  // namespace app
