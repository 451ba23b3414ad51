/*
 * Computes the sounds as mono float samples. The one-shot effects and the two music loops are sums
 * of short enveloped notes laid down by Tone(), and SynthesizeSound() picks the recipe by name and
 * then limits the clip's peak. EngineHum works differently: it is rendered buffer by buffer,
 * carrying its phase, pitch and level from one call to the next so that buffers join without a
 * jump.
 */
#include "backends/sdl/audio/sound_synth.h"

#include <algorithm>
#include <cmath>

namespace backends {
namespace {
constexpr double kTau = 6.283185307179586;

SoundClip Empty(int rate) {
    SoundClip c;
    c.sampleRate = rate;
    return c;
}

// Equal temperament: 12 semitones double the frequency, so 0 gives 440 Hz, 12 gives 880 Hz and 3
// gives about 523 Hz.
double NoteHz(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

// A short note with an attack and an exponential fade, added into the clip.
void Tone(SoundClip& c, double startS, double lengthS, double hz, float gain, double decay = 6.0,
          bool square = false) {
    size_t start = static_cast<size_t>(startS * c.sampleRate);
    size_t n = static_cast<size_t>(lengthS * c.sampleRate);
    // The clip only ever grows here, so notes can overlap or be added in any order.
    if (c.samples.size() < start + n) c.samples.resize(start + n, 0.0f);
    for (size_t i = 0; i < n; ++i) {
        double t = double(i) / c.sampleRate;
        // Three factors shape the note: a 5 ms ramp up, the exponential fade, and a 10 ms ramp
        // down to zero at the end. The ramps keep the wave from starting or stopping abruptly,
        // which would be heard as a click.
        double env = std::min(1.0, t / 0.005) * std::exp(-decay * t) * std::min(1.0, (lengthS - t) / 0.01);
        double s = std::sin(kTau * hz * t);
        // Only the sign of the sine is kept. A square wave at 0.6 has an RMS of 0.6, a little
        // under the full sine's 0.71.
        if (square) s = s >= 0 ? 0.6 : -0.6;
        c.samples[start + i] += static_cast<float>(s * env * gain);
    }
}

SoundClip Click(int rate) {
    SoundClip c = Empty(rate);
    // The fade is very steep: at decay 90 the tone is down to about 3% after 40 ms.
    Tone(c, 0, 0.04, 1800, 0.5f, 90);
    Tone(c, 0, 0.04, 900, 0.3f, 70);
    return c;
}

SoundClip Pickup(int rate) {
    SoundClip c = Empty(rate);
    const int notes[] = {3, 7, 10, 15};  // a rising major arpeggio
    // Notes start 60 ms apart but last 250 ms, so they ring over each other; the clip ends at 0.18
    // + 0.25 = 0.43 s.
    for (int i = 0; i < 4; ++i) Tone(c, i * 0.06, 0.25, NoteHz(notes[i]), 0.35f, 9);
    return c;
}

SoundClip Ready(int rate) {
    SoundClip c = Empty(rate);
    Tone(c, 0, 0.35, NoteHz(-2), 0.45f, 4, true);
    return c;
}

SoundClip Go(int rate) {
    SoundClip c = Empty(rate);
    // Semitone 10 is about 784 Hz, an octave above the 392 Hz of Ready(); the quiet sine adds one
    // more octave on top.
    Tone(c, 0, 0.7, NoteHz(10), 0.45f, 2.5, true);
    Tone(c, 0, 0.7, NoteHz(22), 0.15f, 3);
    return c;
}

SoundClip HurryUp(int rate) {
    SoundClip c = Empty(rate);
    for (int i = 0; i < 3; ++i) {
        // Each pass is a high note and a lower one, 10 ms apart. A pass takes 0.25 s of its 0.3 s
        // slot, which leaves a short gap before the next.
        Tone(c, i * 0.3, 0.12, NoteHz(14), 0.4f, 12, true);
        Tone(c, i * 0.3 + 0.13, 0.12, NoteHz(9), 0.4f, 12, true);
    }
    return c;
}

SoundClip GameOver(int rate) {
    SoundClip c = Empty(rate);
    const int notes[] = {7, 3, 0, -5};  // falling
    // The last note is held for 1 s with a slower fade, so the clip ends at 0.84 + 1.0 = 1.84 s.
    for (int i = 0; i < 4; ++i) Tone(c, i * 0.28, i == 3 ? 1.0 : 0.3, NoteHz(notes[i]), 0.4f, i == 3 ? 2 : 5, true);
    return c;
}

// Four bars of bass, chord stabs and a little melody, seamless when looped.
SoundClip Music(int rate, bool drive) {
    SoundClip c = Empty(rate);
    c.loops = true;
    // Seconds per beat: 132 beats a minute give about 0.45 s and a 7.3 s loop, 96 give 0.625 s and
    // a 10 s loop.
    const double beat = drive ? 60.0 / 132 : 60.0 / 96;
    const int roots[4] = {drive ? -12 : -9, drive ? -16 : -14, drive ? -9 : -5, drive ? -14 : -7};
    const int melody[16] = {0, 3, 7, 10, 7, 3, 5, 7, 12, 10, 7, 5, 3, 5, 7, 3};
    const double length = beat * 16;
    // The length is fixed by the beat, not by the notes. The last bass note ends 15.9 beats in,
    // and the remaining tenth of a beat of silence keeps the repeat in time.
    c.samples.assign(static_cast<size_t>(length * rate), 0.0f);
    for (int bar = 0; bar < 4; ++bar) {
        for (int b = 0; b < 4; ++b) {
            double t = (bar * 4 + b) * beat;
            int root = roots[bar];
            Tone(c, t, beat * 0.9, NoteHz(root - 12), 0.28f, drive ? 5 : 3, drive);
            // Chords fall half a beat after the bass: after each beat in the drive music, after
            // every other beat otherwise. Offsets 0, 4 and 7 make a major triad.
            if (drive || b % 2 == 0) {
                for (int third : {0, 4, 7}) Tone(c, t + beat * 0.5, beat * 0.4, NoteHz(root + 12 + third), 0.06f, 8);
            }
            int m = melody[(bar * 4 + b) % 16];
            Tone(c, t, beat * 0.45, NoteHz(root + 24 + m), drive ? 0.09f : 0.07f, 7);
        }
    }
    c.samples.resize(static_cast<size_t>(length * rate));  // tails past the loop end are cut
    return c;
}

void Normalise(SoundClip& c, float peak) {
    float most = 0;
    for (float s : c.samples) most = std::max(most, std::abs(s));
    // Only turns clips down: a peak of 1.2 with a limit of 0.9 scales by 0.75. Quieter clips keep
    // their level, and a silent one never reaches the division.
    if (most > peak)
        for (float& s : c.samples) s *= peak / most;
}
}  // namespace

// A new sound needs its name both here and in the chain in SynthesizeSound().
const std::vector<std::string>& SynthesizedSoundNames() {
    static const std::vector<std::string> names = {"click",   "pickup",    "ready",        "go",
                                                   "hurry_up", "game_over", "music_garage", "music_drive"};
    return names;
}

SoundClip SynthesizeSound(std::string_view name, int sampleRate) {
    SoundClip c = Empty(sampleRate);
    if (sampleRate <= 0) return c;
    if (name == "click") c = Click(sampleRate);
    else if (name == "pickup") c = Pickup(sampleRate);
    else if (name == "ready") c = Ready(sampleRate);
    else if (name == "go") c = Go(sampleRate);
    else if (name == "hurry_up") c = HurryUp(sampleRate);
    else if (name == "game_over") c = GameOver(sampleRate);
    else if (name == "music_garage") c = Music(sampleRate, false);
    else if (name == "music_drive") c = Music(sampleRate, true);
    Normalise(c, 0.9f);
    return c;
}

float DecibelsToGain(float db) {
    if (!(db > -80.0f)) return 0;  // -80 and below (and NaN) are silence
    // 20 dB is a factor of ten, so -6 dB gives about 0.5. Levels above 20 dB are capped at a gain
    // of 10.
    return std::pow(10.0f, std::min(db, 20.0f) / 20.0f);
}

// Sets targets only; Render() moves the heard values towards them sample by sample.
void EngineHum::Set(float revs, float throttle) {
    targetRevs_ = std::clamp(revs, 0.0f, 1.0f);
    targetThrottle_ = std::clamp(throttle, 0.0f, 1.0f);
}

void EngineHum::Render(float* out, int count, int sampleRate) {
    if (sampleRate <= 0) return;
    // Glide a few times per frame's worth of samples: fast enough to follow a gear change.
    const float glide = 1.0f - std::exp(-1.0f / (0.05f * sampleRate));
    for (int i = 0; i < count; ++i) {
        // The step closes about 63% of the gap every 50 ms at any sample rate; at 48000 Hz it is
        // roughly 1/2400 per sample.
        revs_ += (targetRevs_ - revs_) * glide;
        // The level runs from 0.10 at no throttle to 0.22 at full. A stopped engine aims for 0, so
        // it fades out instead of cutting off.
        float wantLevel = running_ ? 0.10f + 0.12f * targetThrottle_ : 0.0f;
        level_ += (wantLevel - level_) * glide;
        // Once faded out, samples are left as they are, while the revs keep gliding.
        if (level_ < 1e-5f && !running_) continue;
        double hz = 38.0 + 170.0 * revs_;  // idle rumble to a high whine
        // Both phases count cycles as a fraction from 0 to 1. The second advances at half the
        // speed, which puts the square an octave below the saw.
        phase_ += hz / sampleRate;
        subPhase_ += hz * 0.5 / sampleRate;
        phase_ -= std::floor(phase_);
        subPhase_ -= std::floor(subPhase_);
        double saw = 2.0 * phase_ - 1.0;
        double square = subPhase_ < 0.5 ? 0.5 : -0.5;
        out[i] += static_cast<float>((0.6 * saw + 0.4 * square) * level_);
    }
}

}  // namespace backends
