#pragma once
// Script lines for the drive:
//   hold throttle|brake|left|right|handbrake|nitro SECONDS   the driver holds one input
//   expect fuel <|>|= NUMBER        the player vehicle's fuel level
//   expect speed <|>|= NUMBER       its forward speed in km/h
//   expect engine running|stopped
//   expect timescale NUMBER
//   expect money NUMBER | expect bestscore NUMBER   the profile's balance and best chase score
#include "app/script_driver.h"

namespace app {

void AddDriveCommands(ScriptDriver& driver);

}  // namespace app
