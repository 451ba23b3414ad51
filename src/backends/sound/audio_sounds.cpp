// The game's sounds are its own, generated in code: the music (music_pieces), the
// interface's effects from a few enveloped notes here, and the car's sounds
// (car_sound_synth).
#include "backends/sound/audio_sounds.h"

#include <functional>
#include <map>

#include "backends/sound/audio_synth.h"
#include "backends/sound/car_sound_synth.h"
#include "backends/sound/music_pieces.h"
#include "shell/game_sounds.h"

namespace backends {

namespace {
using synth::Envelope;
using synth::MidiToHz;
using synth::Note;
using synth::Wave;

const Envelope kPluck{0.004f, 0.12f, 0.25f, 0.08f};

void AddTone(std::vector<float>& buf, int rate, float start, float held, float hz, float endHz, Wave wave,
             Envelope env, float gain = 0.5f) {
    synth::AddNote(buf, rate, Note{start, held, hz, endHz, gain, wave, env});
}

void Click(std::vector<float>& buf, int rate) {
    AddTone(buf, rate, 0, 0.01f, 1800, 1200, Wave::Square, {0.001f, 0.02f, 0.2f, 0.03f});
    AddTone(buf, rate, 0, 0.005f, 1, 0, Wave::Noise, {0.001f, 0.01f, 0.1f, 0.01f}, 0.2f);
    synth::Normalize(buf, 0.5f);
}

void Pickup(std::vector<float>& buf, int rate) {
    AddTone(buf, rate, 0, 0.08f, MidiToHz(76), 0, Wave::Square, kPluck);
    AddTone(buf, rate, 0.09f, 0.16f, MidiToHz(83), MidiToHz(88), Wave::Square, kPluck);
    synth::Normalize(buf, 0.7f);
}

void Ready(std::vector<float>& buf, int rate) {
    AddTone(buf, rate, 0, 0.25f, 660, 0, Wave::Square, {0.005f, 0.05f, 0.8f, 0.1f});
    synth::Normalize(buf, 0.7f);
}

void Go(std::vector<float>& buf, int rate) {
    AddTone(buf, rate, 0, 0.5f, 1320, 0, Wave::Square, {0.005f, 0.05f, 0.8f, 0.15f});
    AddTone(buf, rate, 0, 0.5f, 660, 0, Wave::Triangle, {0.005f, 0.05f, 0.8f, 0.15f}, 0.3f);
    synth::Normalize(buf, 0.75f);
}

void HurryUp(std::vector<float>& buf, int rate) {
    for (int i = 0; i < 3; ++i) {
        AddTone(buf, rate, i * 0.28f, 0.1f, 880, 0, Wave::Square, {0.003f, 0.03f, 0.8f, 0.04f});
        AddTone(buf, rate, i * 0.28f + 0.13f, 0.08f, 660, 0, Wave::Square, {0.003f, 0.03f, 0.8f, 0.04f});
    }
    synth::Normalize(buf, 0.7f);
}

void GameOver(std::vector<float>& buf, int rate) {
    const int notes[4] = {67, 64, 60, 55};
    for (int i = 0; i < 4; ++i)
        AddTone(buf, rate, i * 0.3f, i == 3 ? 0.55f : 0.22f, MidiToHz(notes[i]), i == 3 ? MidiToHz(50) : 0, Wave::Saw,
                {0.01f, 0.1f, 0.6f, 0.2f});
    synth::Normalize(buf, 0.7f);
}

using Renderer = std::function<void(std::vector<float>&, int)>;
const std::map<std::string, std::pair<const engine::AudioClip*, Renderer>>& Sounds() {
    namespace s = fuelrun::sounds;
    static const std::map<std::string, std::pair<const engine::AudioClip*, Renderer>> table = {
        {s::MenuMusic.name, {&s::MenuMusic, music::Garage}}, {s::GameMusic.name, {&s::GameMusic, music::Drive}},
        {s::ChaseMusic.name, {&s::ChaseMusic, music::ChaseLayer}},
        {s::Click.name, {&s::Click, Click}},               {s::Pickup.name, {&s::Pickup, Pickup}},
        {s::Ready.name, {&s::Ready, Ready}},               {s::Go.name, {&s::Go, Go}},
        {s::HurryUp.name, {&s::HurryUp, HurryUp}},         {s::GameOver.name, {&s::GameOver, GameOver}},
        {s::Engine.name, {&s::Engine, car_synth::EngineOnLoad}},
        {s::EngineOff.name, {&s::EngineOff, car_synth::EngineOffLoad}},
        {s::Turbo.name, {&s::Turbo, car_synth::TurboWhistle}},
        {s::Nitro.name, {&s::Nitro, car_synth::NitroRoar}},
        {s::TyreSqueal.name, {&s::TyreSqueal, car_synth::TyreSqueal}},
        {s::TyreScrub.name, {&s::TyreScrub, car_synth::TyreScrub}},
        {s::Scrape.name, {&s::Scrape, car_synth::Scrape}},
        {s::ImpactTap.name, {&s::ImpactTap, car_synth::ImpactTap}},
        {s::ImpactCrunch.name, {&s::ImpactCrunch, car_synth::ImpactCrunch}},
        {s::Pump.name, {&s::Pump, car_synth::Pump}},
        {s::Repair.name, {&s::Repair, car_synth::Repair}},
        {s::Siren.name, {&s::Siren, car_synth::Siren}},
    };
    return table;
}
}  // namespace

std::vector<float> RenderGameSound(const std::string& name, int sampleRate) {
    auto it = Sounds().find(name);
    if (it == Sounds().end() || sampleRate <= 0) return {};
    std::vector<float> buf(static_cast<size_t>(it->second.first->length * sampleRate), 0.0f);
    it->second.second(buf, sampleRate);
    return buf;
}

const std::vector<float>& GameSoundSamples(const std::string& name) {
    static std::map<std::string, std::vector<float>> made;
    auto it = made.find(name);
    if (it == made.end()) it = made.emplace(name, RenderGameSound(name, kGameSoundRate)).first;
    return it->second;
}

std::vector<std::string> GameSoundNames() {
    std::vector<std::string> names;
    for (auto& [name, entry] : Sounds()) names.push_back(name);
    return names;
}

}  // namespace backends
