#pragma once
// The game's sounds by name. The window's audio output makes each of them in code;
// the names are the contract between the game and that output.
#include "engine/audio/audio_clip.h"

namespace fuelrun::sounds {

// Music loops (the music source loops them).
inline const engine::AudioClip MenuMusic{"music_garage", 8.0f};
inline const engine::AudioClip GameMusic{"music_drive", 8.0f};

// Effects.
inline const engine::AudioClip Click{"click", 0.08f};
inline const engine::AudioClip Pickup{"pickup", 0.35f};
inline const engine::AudioClip Ready{"ready", 0.4f};
inline const engine::AudioClip Go{"go", 0.7f};
inline const engine::AudioClip HurryUp{"hurry_up", 0.9f};
inline const engine::AudioClip GameOver{"game_over", 1.6f};

// The car's engine: a loop whose pitch follows the revs.
inline const engine::AudioClip Engine{"engine", 1.0f};

}  // namespace fuelrun::sounds
