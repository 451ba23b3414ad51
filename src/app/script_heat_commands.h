#pragma once
// Script lines for the chase's escalation:
//   expect police-count <|>|= N          police cars on duty
//   wait-until police-count > N [SECONDS]
//   expect heat <|>|= N                  the heat level, 1 .. 5
//   wait-until heat > N [SECONDS]
//   wait-until lost [SECONDS]            the police have lost the player
#include "app/script_driver.h"

namespace fuelrun {
class PoliceDispatch;
}

namespace app {

void AddHeatCommands(ScriptDriver& driver);

// The chase's police dispatch while a chase is on, else null (the chase's group
// is built in every drive but switched on only in the chase).
const fuelrun::PoliceDispatch* LiveDispatch();

}  // namespace app
