#pragma once
// Script lines for the sound and the adverts:
//   ads fill always|never|after_delay     how the advertising service fills
//   ads viewer watch_to_end|close_early   what the headless viewer does
//   ads delay SECONDS | ads video SECONDS the load delay and the rewarded video's length
//   expect level PARAMETER DECIBELS       a mixer level ("musicVolume", ...)
//   expect playing GROUP CLIP|none        what a mixer group ("Music", "SFX") plays
//   expect ads interstitials|rewarded|paid COUNT   adverts shown, rewards paid
#include "app/script_driver.h"

namespace app {

void AddAudioAndAdCommands(ScriptDriver& driver);

}  // namespace app
