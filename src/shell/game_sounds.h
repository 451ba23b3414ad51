#pragma once
// The game's sounds by name. The window's audio output makes each of them in code;
// the names are the contract between the game and that output.
#include "engine/audio/audio_clip.h"

namespace fuelrun::sounds {

// Music loops (the music source loops them): a minute each before they repeat.
inline const engine::AudioClip MenuMusic{"music_garage", 64.0f};
inline const engine::AudioClip GameMusic{"music_drive", 64.0f};
// Over the drive's music in a chase, bar for bar, louder while the police pursue.
inline const engine::AudioClip ChaseMusic{"music_chase", 64.0f};

// Effects.
inline const engine::AudioClip Click{"click", 0.08f};
inline const engine::AudioClip Pickup{"pickup", 0.35f};
inline const engine::AudioClip Ready{"ready", 0.4f};
inline const engine::AudioClip Go{"go", 0.7f};
inline const engine::AudioClip HurryUp{"hurry_up", 0.9f};
inline const engine::AudioClip GameOver{"game_over", 1.6f};

// The car's engine: loops whose pitch follows the revs, under load and off it.
inline const engine::AudioClip Engine{"engine", 1.0f};
inline const engine::AudioClip EngineOff{"engine_off", 1.0f};
// The rest of the car (loops unless said otherwise).
inline const engine::AudioClip Turbo{"turbo", 1.0f};
inline const engine::AudioClip Nitro{"nitro", 1.0f};
inline const engine::AudioClip TyreSqueal{"tyre_squeal", 1.0f};
inline const engine::AudioClip TyreScrub{"tyre_scrub", 1.0f};
inline const engine::AudioClip Scrape{"scrape", 1.0f};
inline const engine::AudioClip ImpactTap{"impact_tap", 0.3f};       // once
inline const engine::AudioClip ImpactCrunch{"impact_crunch", 0.9f}; // once
inline const engine::AudioClip Pump{"pump", 1.0f};
inline const engine::AudioClip Repair{"repair", 1.0f};              // once
inline const engine::AudioClip Siren{"siren", 4.0f};

}  // namespace fuelrun::sounds
