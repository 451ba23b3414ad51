#pragma once
// Script lines about the world round the player's car:
//   expect traffic-overlaps NUMBER   how many times two traffic cars have overlapped
//                                    since the drive began
//   drag DX DY                       a finger drags across the open screen by DX, DY
//                                    canvas units (the workshop's camera orbit)
//   expect camera-clear              the camera that draws the screen stands outside
//                                    every building and every car (the player's own
//                                    too, unless it rides on it) and nothing solid
//                                    stands between it and the player's car
//   expect hud-clear                 no two controls shown on the screen overlap
#include "app/script_driver.h"

namespace app {

void AddWorldCommands(ScriptDriver& driver);

}  // namespace app
