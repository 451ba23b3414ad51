#pragma once
// Script lines about where the player's car is in the city and what it reads:
//   expect district NAME             the car is in that quarter of the city
//   wait-until district NAME [S]     runs the game until it is (10 s by default)
//   print WHAT                       writes "WHAT VALUE" on a line of standard
//                                    output: district, position, speed (km/h),
//                                    fuel, heat, police-count
#include <string>

#include "app/script_driver.h"

namespace app {

void AddDistrictCommands(ScriptDriver& driver);

// The readings print gives, by name; false for a name it does not know.
bool ScriptReading(engine::Engine& e, const std::string& what, std::string& value);

}  // namespace app
