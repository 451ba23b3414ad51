#include "backends/sound/car_sound_synth.h"

#include <cmath>
#include <cstdint>

#include "backends/sound/audio_synth.h"

namespace backends::car_synth {

namespace {
constexpr double kTwoPi = 6.283185307179586;

class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t state_;
};

// One-pole low-pass: a = how much of the new sample goes in each step.
struct LowPass {
    float a, y = 0;
    float operator()(float x) { return y += a * (x - y); }
};
float Coefficient(float hz, int rate) { return 1.0f - std::exp(float(-kTwoPi * hz / rate)); }

double Sine(double cycles) { return std::sin(kTwoPi * cycles); }
double Saw(double cycles) { return 2.0 * (cycles - std::floor(cycles)) - 1.0; }

// Runs f(t) for every sample; f returns the sample.
template <typename F>
void Fill(std::vector<float>& buf, int rate, F&& f) {
    for (size_t i = 0; i < buf.size(); ++i) buf[i] += float(f(double(i) / rate));
}

// Fill for a loop with noise in it: made a little longer, the overhang laid over
// the start with a crossfade, so the loop's end runs on into its start.
template <typename F>
void FillLoop(std::vector<float>& buf, int rate, F&& f) {
    const size_t fade = size_t(rate / 50);
    std::vector<float> longer(buf.size() + fade, 0.0f);
    Fill(longer, rate, f);
    for (size_t i = 0; i < buf.size(); ++i) buf[i] += longer[i];
    for (size_t i = 0; i < fade && i < buf.size(); ++i) {
        float w = float(i) / float(fade);
        buf[i] = longer[i] * w + longer[buf.size() + i] * (1 - w);
    }
}

// A burst of noise that fades over `decay` seconds, starting at `at`.
void Burst(std::vector<float>& buf, int rate, float at, float decay, float gain, float lowHz, std::uint32_t seed) {
    Noise n(seed);
    LowPass lp{Coefficient(lowHz, rate)};
    for (size_t i = size_t(at * rate); i < buf.size(); ++i) {
        float t = float(i) / rate - at;
        float env = std::exp(-t / decay);
        if (env < 1e-4f) break;
        buf[i] += gain * env * lp(n.Next());
    }
}

// Soft saturation, then to the peak: a dense sound, loud for its peak.
void Saturate(std::vector<float>& buf, float drive, float peak) {
    synth::Normalize(buf, 1.0f);
    for (float& x : buf) x = std::tanh(drive * x);
    synth::Normalize(buf, peak);
}

// A struck partial that rings down.
void Ring(std::vector<float>& buf, int rate, float at, float hz, float decay, float gain) {
    for (size_t i = size_t(at * rate); i < buf.size(); ++i) {
        float t = float(i) / rate - at;
        float env = std::exp(-t / decay) * std::min(1.0f, t * 2000);  // half a millisecond's attack
        if (t > 0.001f && env < 1e-4f) break;
        buf[i] += float(gain * env * Sine(hz * t));
    }
}
}  // namespace

// Four cylinders at kEngineLoopRpm fire 100 times a second: the firing tone and its
// overtones, with each firing's puff of noise. Under load the overtones are strong.
void EngineOnLoad(std::vector<float>& buf, int rate) {
    Noise n(11);
    LowPass lp{Coefficient(900, rate)};
    FillLoop(buf, rate, [&](double t) {
        double firing = 100 * t;
        double puff = std::pow(0.5 + 0.5 * Sine(firing), 4.0);
        return 0.42 * Saw(firing) + 0.30 * Sine(firing) + 0.16 * Sine(2 * firing + 0.2) + 0.10 * Sine(3 * firing) +
               0.06 * Saw(4 * firing) + 0.22 * puff * lp(n.Next());
    });
    Saturate(buf, 2.5f, 0.8f);
}

// Lifted off the throttle: a rounder, hollower note with a little burble.
void EngineOffLoad(std::vector<float>& buf, int rate) {
    Noise n(12);
    LowPass lp{Coefficient(400, rate)};
    FillLoop(buf, rate, [&](double t) {
        double firing = 100 * t;
        double burble = 0.5 + 0.5 * Sine(7 * t);
        return 0.55 * Sine(firing) + 0.12 * Sine(2 * firing) + 0.05 * Saw(firing) +
               0.12 * burble * lp(n.Next());
    });
    Saturate(buf, 2.0f, 0.8f);
}

void TurboWhistle(std::vector<float>& buf, int rate) {
    Noise n(13);
    LowPass lp{Coefficient(6000, rate)};
    FillLoop(buf, rate, [&](double t) {
        double wobble = 0.002 * Sine(5 * t);  // the blades' speed never sits quite still
        return 0.5 * Sine(2800 * t + wobble * 2800) + 0.12 * Sine(5600 * t) + 0.08 * lp(n.Next());
    });
    synth::Normalize(buf, 0.5f);
}

void NitroRoar(std::vector<float>& buf, int rate) {
    Noise n(14);
    LowPass lp{Coefficient(1400, rate)}, body{Coefficient(180, rate)};
    FillLoop(buf, rate, [&](double t) {
        float x = n.Next();
        double flutter = 0.8 + 0.2 * Sine(13 * t);
        return flutter * (0.6 * lp(x) + 1.2 * body(x)) + 0.25 * Sine(45 * t);
    });
    Saturate(buf, 3.0f, 0.8f);  // a wall of noise, loud for its peak
}

// The rubber's shriek: a pitch that wavers as the tyre grabs and lets go.
void TyreSqueal(std::vector<float>& buf, int rate) {
    Noise n(15);
    LowPass lp{Coefficient(3000, rate)};
    double phase = 0;
    FillLoop(buf, rate, [&](double t) {
        double hz = 1050 + 60 * Sine(6 * t) + 25 * Sine(17 * t);
        phase += hz / rate;
        return 0.45 * Sine(phase) + 0.15 * Sine(2 * phase) + 0.10 * lp(n.Next());
    });
    synth::Normalize(buf, 0.55f);
}

// Rubber dragged over tarmac: a low hiss.
void TyreScrub(std::vector<float>& buf, int rate) {
    Noise n(16);
    LowPass lp{Coefficient(500, rate)}, lp2{Coefficient(500, rate)};
    FillLoop(buf, rate, [&](double t) { return (0.8 + 0.2 * Sine(9 * t)) * lp2(lp(n.Next())); });
    synth::Normalize(buf, 0.5f);
}

// Metal along a wall: grinding noise with a few clanging partials.
void Scrape(std::vector<float>& buf, int rate) {
    Noise n(17);
    LowPass high{Coefficient(4000, rate)}, low{Coefficient(700, rate)};
    FillLoop(buf, rate, [&](double t) {
        float x = n.Next();
        double grind = high(x) - low(x);
        double judder = 0.6 + 0.4 * std::abs(Sine(11 * t));
        return judder * (0.7 * grind + 0.10 * Sine(1830 * t) + 0.07 * Sine(2710 * t) + 0.05 * Sine(3390 * t));
    });
    synth::Normalize(buf, 0.55f);
}

// A knock: a short thump and a click.
void ImpactTap(std::vector<float>& buf, int rate) {
    Ring(buf, rate, 0, 110, 0.05f, 0.7f);
    Burst(buf, rate, 0, 0.02f, 0.6f, 3000, 18);
    Saturate(buf, 2.0f, 0.8f);
}

// A crash: a deep blow, crumpling noise, and panels ringing after it.
void ImpactCrunch(std::vector<float>& buf, int rate) {
    Ring(buf, rate, 0, 55, 0.18f, 0.9f);
    Burst(buf, rate, 0, 0.12f, 1.0f, 2500, 19);
    Burst(buf, rate, 0.04f, 0.08f, 0.6f, 6000, 20);
    Ring(buf, rate, 0.01f, 433, 0.25f, 0.12f);
    Ring(buf, rate, 0.01f, 1187, 0.2f, 0.08f);
    Ring(buf, rate, 0.02f, 2243, 0.15f, 0.05f);
    Saturate(buf, 4.0f, 0.8f);
}

// The fuel pump: a motor's hum and the meter ticking over.
void Pump(std::vector<float>& buf, int rate) {
    Fill(buf, rate, [&](double t) { return 0.35 * Sine(120 * t) + 0.15 * Sine(240 * t) + 0.05 * Saw(360 * t); });
    for (int tick = 0; tick < 8; ++tick) Ring(buf, rate, tick / 8.0f, 2200, 0.008f, 0.3f);
    synth::Normalize(buf, 0.5f);
}

// Spanners at work, then a bell: done.
void Repair(std::vector<float>& buf, int rate) {
    for (int i = 0; i < 5; ++i) {
        Burst(buf, rate, i * 0.1f, 0.012f, 0.7f, 5000, 21 + i);
        Ring(buf, rate, i * 0.1f, 1700 + i * 40, 0.02f, 0.2f);
    }
    Ring(buf, rate, 0.55f, 1320, 0.3f, 0.5f);
    Ring(buf, rate, 0.55f, 2640, 0.2f, 0.2f);
    synth::Normalize(buf, 0.7f);
}

// The wail: up and down once over the loop, with a reedy edge.
void Siren(std::vector<float>& buf, int rate) {
    const double length = double(buf.size()) / rate;
    double phase = 0;
    Fill(buf, rate, [&](double t) {
        double hz = 950 - 400 * std::cos(kTwoPi * t / length);  // the sweep's cycles add to a whole number
        phase += hz / rate;
        return 0.5 * Sine(phase) + 0.18 * Sine(3 * phase) + 0.08 * Sine(5 * phase);
    });
    synth::Normalize(buf, 0.6f);
}

}  // namespace backends::car_synth
