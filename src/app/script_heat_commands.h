#pragma once
// Script lines for the chase's escalation:
//   expect police-count <|>|= N          police cars on duty
//   wait-until police-count > N [SECONDS]
//   expect heat <|>|= N                  the heat level, 1 .. 5
//   wait-until heat > N [SECONDS]
//   wait-until lost [SECONDS]            the police have lost the player
#include "app/script_driver.h"

namespace app {

void AddHeatCommands(ScriptDriver& driver);

}  // namespace app
