#pragma once
// Script lines for the world and the chase:
//   place-car NAME          the player's car is put down, standing, on the object NAME
//                           ("pickup" names the fuel pickup shown now)
//   expect score NUMBER     the chase score
//   expect rate normal|chasing   which fuel rate the pursuit zone has put in force
#include "app/script_driver.h"

namespace app {

void AddChaseCommands(ScriptDriver& driver);

// The object a script line names: "pickup" is the fuel pickup on show, anything else
// an object's name. Null when there is none.
engine::GameObject* ScriptPlace(engine::Engine& e, const std::string& name);
// Empty when the fuel rate "normal" or "chasing" is the one in force, else why not.
std::string FuelRateIs(engine::Engine& e, const std::string& which);

}  // namespace app
