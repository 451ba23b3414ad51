#pragma once
// The game's sound through OpenAL: the player's device (OpenAL Soft on the desktop,
// the browser's WebAudio through emscripten's OpenAL), and the recording that
// --audio-out writes, rendered on OpenAL Soft's loopback devices without a sound
// card, in step with the game's frames.
#include <string>

namespace engine {
class Engine;
}

namespace backends {

// Replaces the engine's audio backend with the sound device. False (and one log
// line) when there is none; the game then carries on silently with what it had.
bool InstallOpenAlAudio(engine::Engine& engine);

// Records what the player hears beside whatever backend plays it: DIR/mix.wav and
// one file per group (music.wav, effects.wav, interface.wav), 48 kHz stereo, each
// frame's length of sound at the end of the frame. False (with the reason) when
// the folder or the files cannot be made or the loopback device is missing.
bool StartAudioRecording(engine::Engine& engine, const std::string& dir, std::string* why);

// The sample rate of the recording.
constexpr int kRecordingRate = 48000;

}  // namespace backends
