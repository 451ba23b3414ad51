#pragma once
// Sound through the window library's audio device: the synthesised sound bank played
// by a VoiceMixer on the device's own thread. With no audio device (headless, CI)
// Open() fails quietly with one log line and every call does nothing.
#include <memory>
#include <string>
#include <string_view>

namespace backends {

class VoiceMixer;

class SdlAudioOutput {
public:
    SdlAudioOutput();
    ~SdlAudioOutput();
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    bool Open();
    bool isOpen() const;

    // Sound names as SynthesizedSoundNames() lists them; false for an unknown one.
    bool Play(std::string_view sound);
    bool PlayMusic(std::string_view loop);
    void StopMusic();
    // "masterVolume", "musicVolume" or "sfxVolume" in decibels.
    bool SetVolume(std::string_view parameter, float db);
    // The driven car's engine note.
    void SetEngine(bool running, float revs, float throttle);

    // The output of the window that is open now, for the game's audio glue; null
    // when there is none.
    static SdlAudioOutput* Active();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace backends
