// The game's sounds are its own, generated in code from these oscillators and
// envelopes.
#include "backends/sound/audio_synth.h"

#include <algorithm>
#include <cmath>

namespace backends::synth {

namespace {
constexpr double kTwoPi = 6.283185307179586;

// A small fast noise source; the same seed gives the same sound on every run.
float NextNoise(std::uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
}

float Oscillate(Wave wave, double phase, std::uint32_t& noise) {
    double frac = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine: return static_cast<float>(std::sin(kTwoPi * frac));
        case Wave::Square: return frac < 0.5 ? 0.8f : -0.8f;
        case Wave::Saw: return static_cast<float>(2.0 * frac - 1.0);
        case Wave::Triangle: return static_cast<float>(frac < 0.5 ? 4.0 * frac - 1.0 : 3.0 - 4.0 * frac);
        case Wave::Noise: return NextNoise(noise);
    }
    return 0;
}
}  // namespace

float Envelope::At(float t, float held) const {
    if (t < 0) return 0;
    auto heldLevel = [&](float u) {
        if (u < attack) return attack > 0 ? u / attack : 1.0f;
        u -= attack;
        if (u < decay) return 1.0f - (1.0f - sustain) * (u / decay);
        return sustain;
    };
    if (t <= held) return heldLevel(t);
    float fromRelease = t - held;
    if (fromRelease >= release) return 0;
    return heldLevel(held) * (1.0f - fromRelease / release);
}

float MidiToHz(int midi) { return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f); }

void AddNote(std::vector<float>& buf, int sampleRate, const Note& note, bool wrap) {
    if (buf.empty() || sampleRate <= 0) return;
    const long size = static_cast<long>(buf.size());
    const float total = note.held + note.envelope.release;
    const long first = std::lround(note.start * sampleRate);
    const long count = std::lround(total * sampleRate);
    const float endHz = note.endHz > 0 ? note.endHz : note.hz;
    std::uint32_t noise = 0x9E3779B9u ^ static_cast<std::uint32_t>(note.hz * 1000 + note.start * 7919);
    double phase = 0;
    for (long i = 0; i < count; ++i) {
        long at = first + i;
        if (at >= size) {
            if (!wrap) break;
            at %= size;
        }
        if (at < 0) continue;
        float t = static_cast<float>(i) / sampleRate;
        float hz = note.hz + (endHz - note.hz) * (total > 0 ? t / total : 0);
        buf[static_cast<size_t>(at)] += note.gain * note.envelope.At(t, note.held) * Oscillate(note.wave, phase, noise);
        phase += static_cast<double>(hz) / sampleRate;
    }
}

float Peak(const std::vector<float>& buf) {
    float peak = 0;
    for (float s : buf) peak = std::max(peak, std::abs(s));
    return peak;
}

float Rms(const std::vector<float>& buf) {
    if (buf.empty()) return 0;
    double sum = 0;
    for (float s : buf) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / buf.size()));
}

void Normalize(std::vector<float>& buf, float peak) {
    float current = Peak(buf);
    if (current <= 0) return;
    float scale = peak / current;
    for (float& s : buf) s *= scale;
}

}  // namespace backends::synth
