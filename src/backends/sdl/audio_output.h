#pragma once
// Sound through the computer's audio device: replaces the recording backend of the
// engine's audio hub with one that plays the game's synthesised sounds, following
// the mixer's master, music and effects levels and each source's volume and pitch.
namespace engine {
class Engine;
}

namespace backends {

// False (and one log line) when there is no audio device; the game then carries on
// silently with the backend it had.
bool InstallSdlAudio(engine::Engine& engine);

}  // namespace backends
