#pragma once
// Script lines about the world round the player's car:
//   expect traffic-overlaps NUMBER   how many times two traffic cars have overlapped
//                                    since the drive began
//   expect camera-clear              the camera that draws the screen stands outside
//                                    every building and nothing solid stands between
//                                    it and the player's car
#include "app/script_driver.h"

namespace app {

void AddWorldCommands(ScriptDriver& driver);

}  // namespace app
