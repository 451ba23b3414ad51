#pragma once
// Script lines about the world round the player's car:
//   expect traffic-overlaps NUMBER   how many times two traffic cars have overlapped
//                                    since the drive began
#include "app/script_driver.h"

namespace app {

void AddWorldCommands(ScriptDriver& driver);

}  // namespace app
