#pragma once
// Script lines for the drive:
//   hold INPUT[+INPUT...] SECONDS   the driver holds those inputs together (throttle,
//                                   brake, left, right, handbrake, nitro)
//   expect fuel <|>|= NUMBER        the player vehicle's fuel level
//   expect speed <|>|= NUMBER       its forward speed in km/h
//   wait-until speed <|> KMH [SECONDS]   runs frames until it holds (10 s by default)
//   expect engine running|stopped
//   expect timescale NUMBER
//   expect money NUMBER | expect bestscore NUMBER   the profile's balance and best chase score
#include "app/script_driver.h"

namespace app {

void AddDriveCommands(ScriptDriver& driver);

// "<", ">" or "=" (equal within a thousandth of the wanted value, at least 0.001)
// between a reading and a number from the script: empty when it holds, else why not.
std::string CompareTo(const char* what, float actual, const std::string& op, const std::string& number);

}  // namespace app
