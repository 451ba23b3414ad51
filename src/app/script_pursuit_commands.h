#pragma once
// Script lines for the chase's pursuit and the player's car on its own:
//   autopilot SPEED            the player's car drives itself along the city's lanes
//                              at up to SPEED km/h, turning at junctions as the seed
//                              decides (the driver's inputs are ignored meanwhile)
//   autopilot SPEED to NAME    ... by the shortest way to the object NAME ("pickup":
//                              the fuel pickup on show, followed as it moves)
//   autopilot off              the driver has the car back
//   expect police <|> METRES   distance from the player's car to the nearest police car
//   wait-until police <|> METRES [SECONDS]
//   wait-until rate normal|chasing [SECONDS]   the fuel rate the pursuit zone puts in force
//   expect nitro <|>|= LEVEL   the nitro bottle, 0 empty .. 1 full
#include "app/script_driver.h"

namespace app {

void AddPursuitCommands(ScriptDriver& driver);

}  // namespace app
