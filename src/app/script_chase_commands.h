#pragma once
// Script lines for the world and the chase:
//   place-car NAME          the player's car is put down, standing, on the object NAME
//                           ("pickup" names the fuel pickup shown now)
//   expect score NUMBER     the chase score
//   expect rate normal|chasing   which fuel rate the pursuit zone has put in force
#include "app/script_driver.h"

namespace app {

void AddChaseCommands(ScriptDriver& driver);

}  // namespace app
