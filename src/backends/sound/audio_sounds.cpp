// The game's sounds are its own, generated in code: the music (music_pieces), the
// interface's effects from a few enveloped notes here, and the car's sounds
// (car_sound_synth).
#include "backends/sound/audio_sounds.h"

#include <functional>
#include <limits>
#include <map>
#include <memory>

#include "backends/sound/audio_synth.h"
#include "backends/sound/car_sound_synth.h"
#include "backends/sound/music_making.h"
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
using Composer = music::Score (*)();

// The music is long enough to be made a slice at a time; each piece by its score.
const std::map<std::string, Composer>& Pieces() {
    namespace s = fuelrun::sounds;
    static const std::map<std::string, Composer> table = {{s::MenuMusic.name, music::GarageScore},
                                                          {s::GameMusic.name, music::DriveScore},
                                                          {s::ChaseMusic.name, music::ChaseLayerScore}};
    return table;
}
template <Composer compose>
void Play(std::vector<float>& buf, int rate) {
    music::Perform(compose(), buf, rate);
}

const std::map<std::string, std::pair<const engine::AudioClip*, Renderer>>& Sounds() {
    namespace s = fuelrun::sounds;
    static const std::map<std::string, std::pair<const engine::AudioClip*, Renderer>> table = {
        {s::MenuMusic.name, {&s::MenuMusic, Play<music::GarageScore>}},
        {s::GameMusic.name, {&s::GameMusic, Play<music::DriveScore>}},
        {s::ChaseMusic.name, {&s::ChaseMusic, Play<music::ChaseLayerScore>}},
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
std::vector<float> SilentBuffer(const engine::AudioClip& clip, int sampleRate) {
    return std::vector<float>(static_cast<size_t>(clip.length * sampleRate), 0.0f);
}

std::map<std::string, std::vector<float>>& Made() {
    static std::map<std::string, std::vector<float>> made;
    return made;
}
// The pieces begun a slice at a time and not yet done.
std::map<std::string, std::unique_ptr<music::PieceMaking>>& Making() {
    static std::map<std::string, std::unique_ptr<music::PieceMaking>> making;
    return making;
}
}  // namespace

std::vector<float> RenderGameSound(const std::string& name, int sampleRate) {
    auto it = Sounds().find(name);
    if (it == Sounds().end() || sampleRate <= 0) return {};
    std::vector<float> buf = SilentBuffer(*it->second.first, sampleRate);
    it->second.second(buf, sampleRate);
    return buf;
}

const std::vector<float>& GameSoundSamples(const std::string& name) {
    auto it = Made().find(name);
    if (it != Made().end()) return it->second;
    // A piece begun in slices is finished where it stands: the same samples.
    if (Making().count(name)) MakeGameSoundAhead(name, std::numeric_limits<long>::max());
    it = Made().find(name);
    if (it == Made().end()) it = Made().emplace(name, RenderGameSound(name, kGameSoundRate)).first;
    return it->second;
}

bool GameSoundReady(const std::string& name) { return Made().count(name) > 0; }

bool GameSoundMadeInSlices(const std::string& name) { return Pieces().count(name) > 0; }

bool MakeGameSoundAhead(const std::string& name, long work) {
    if (GameSoundReady(name)) return true;
    auto piece = Pieces().find(name);
    if (piece == Pieces().end()) {
        GameSoundSamples(name);
        return true;
    }
    auto& making = Making()[name];
    if (!making)
        making = std::make_unique<music::PieceMaking>(piece->second(), SilentBuffer(*Sounds().at(name).first, kGameSoundRate),
                                                      kGameSoundRate);
    if (!making->Step(work)) return false;
    Made().emplace(name, making->Take());
    Making().erase(name);
    return true;
}

void MakeGameSoundsAhead(long work) {
    namespace s = fuelrun::sounds;
    // In the order a player meets them: the garage, the drive, the chase.
    for (const auto* clip : {&s::MenuMusic, &s::GameMusic, &s::ChaseMusic})
        if (!GameSoundReady(clip->name)) {
            MakeGameSoundAhead(clip->name, work);
            return;
        }
    for (const auto& name : GameSoundNames())
        if (!GameSoundReady(name)) {
            GameSoundSamples(name);
            return;
        }
}

std::vector<std::string> GameSoundNames() {
    std::vector<std::string> names;
    for (auto& [name, entry] : Sounds()) names.push_back(name);
    return names;
}

}  // namespace backends
