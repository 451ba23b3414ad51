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

// Whether the named clip is made already (GameSoundSamples would not wait).
bool GameSoundReady(const std::string& name);
// Whether the named clip is long enough (the music) to be made a slice at a time.
bool GameSoundMadeInSlices(const std::string& name);
// Makes about `work` samples' worth more of the named clip (a short clip is made
// whole); true once it is ready. Main thread only.
bool MakeGameSoundAhead(const std::string& name, long work);
// A slice of the music a player meets next that is not made yet (or, once the music
// is, one whole clip of the rest), so none of it is made in one long go when it is
// first played. Main thread only.
void MakeGameSoundsAhead(long work);
// A frame's slice, about 0.7 ms of this machine's processor: a 64 s piece is made
// over about three hundred frames, where all at once it held one frame up for a
// fifth of a second.
constexpr long kMusicWorkPerFrame = 100000;

// Every name RenderGameSound knows.
std::vector<std::string> GameSoundNames();

}  // namespace backends
