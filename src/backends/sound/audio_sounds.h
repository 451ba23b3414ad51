#pragma once
// The game's named sounds (the clips of shell/game_sounds.h) rendered as mono
// samples: the garage and drive music loops, the effects and the engine loop.
#include <string>
#include <vector>

namespace backends {

// Samples of the named clip at the given rate, exactly the clip's length long; empty
// for a name the game does not use.
std::vector<float> RenderGameSound(const std::string& name, int sampleRate);

// The named clip at kGameSoundRate, made on first use and kept for the run; an
// empty buffer for a name the game does not use. Main thread only.
constexpr int kGameSoundRate = 48000;
const std::vector<float>& GameSoundSamples(const std::string& name);

// Every name RenderGameSound knows.
std::vector<std::string> GameSoundNames();

}  // namespace backends
