#include "backends/sound/music_pieces.h"

#include "backends/sound/audio_synth.h"

namespace backends::music {

namespace {
using synth::Envelope;
using synth::MidiToHz;
using synth::Note;
using synth::Wave;

const Envelope kPad{0.4f, 0.6f, 0.7f, 0.9f};
const Envelope kPluck{0.006f, 0.15f, 0.3f, 0.12f};
const Envelope kBass{0.008f, 0.12f, 0.6f, 0.08f};
const Envelope kLead{0.02f, 0.2f, 0.55f, 0.2f};

// A step sequencer writing a piece's score: positions are in beats.
class Sequencer {
public:
    explicit Sequencer(Score& score) : notes_(score.notes), beat_(60.0f / kBeatsPerMinute) {}
    void Play(float beat, float beats, int midi, float gain, Wave wave, Envelope env) {
        Note n;
        n.start = beat * beat_;
        n.held = beats * beat_;
        n.hz = MidiToHz(midi);
        n.gain = gain;
        n.wave = wave;
        n.envelope = env;
        notes_.push_back(n);
    }
    void Chord(float beat, float beats, const int (&notes)[3], float gain) {
        for (int n : notes) Play(beat, beats, n, gain, Wave::Triangle, kPad);
        Play(beat, beats, notes[0] - 12, gain * 0.8f, Wave::Sine, kPad);
    }
    void Kick(float beat, float gain) {
        notes_.push_back({beat * beat_, 0.06f, 140, 48, gain, Wave::Sine, {0.002f, 0.08f, 0.3f, 0.14f}});
    }
    void Hat(float beat, float gain) {
        notes_.push_back({beat * beat_, 0.01f, 1, 0, gain, Wave::Noise, {0.002f, 0.02f, 0.2f, 0.03f}});
    }
    void Snare(float beat, float gain) {
        notes_.push_back({beat * beat_, 0.04f, 1, 0, gain, Wave::Noise, {0.002f, 0.05f, 0.4f, 0.1f}});
        notes_.push_back({beat * beat_, 0.03f, 190, 160, gain * 0.5f, Wave::Triangle, {0.002f, 0.04f, 0.3f, 0.05f}});
    }

private:
    std::vector<synth::Note>& notes_;
    float beat_;
};

// Chords as root (for the bass) and three notes.
struct Bar {
    int root;
    int chord[3];
};
constexpr Bar kAm{45, {57, 60, 64}}, kF{41, {57, 60, 65}}, kC{48, {55, 60, 64}}, kG{43, {55, 59, 62}},
    kEm{40, {55, 59, 64}}, kDm{38, {57, 62, 65}}, kE{40, {56, 59, 64}}, kBb{46, {58, 62, 65}};

// The drive's four sections, eight bars each: the theme, a lift, the theme an
// octave up with a new tail, and a darker bridge that leads back to the start.
const Bar* DriveBar(int bar) {
    static const Bar* sections[4][4] = {{&kAm, &kF, &kC, &kG}, {&kF, &kG, &kEm, &kAm}, {&kAm, &kF, &kC, &kG},
                                        {&kDm, &kBb, &kG, &kE}};
    return sections[bar / 8][bar % 4];
}

}  // namespace

Score GarageScore() {
    Score score;
    Sequencer seq(score);
    static const Bar* sections[4][4] = {{&kC, &kAm, &kF, &kG}, {&kF, &kG, &kEm, &kAm}, {&kC, &kEm, &kF, &kG},
                                        {&kDm, &kG, &kEm, &kAm}};
    const int melody[4][8] = {{72, 74, 76, 79, 76, 74, 72, 67}, {69, 72, 74, 72, 71, 67, 69, 71},
                              {76, 79, 81, 79, 77, 76, 74, 72}, {74, 72, 71, 74, 76, 74, 72, 71}};
    for (int bar = 0; bar < kBars; ++bar) {
        const Bar& b = *sections[bar / 8][bar % 4];
        int section = bar / 8;
        float at = bar * 4.0f;
        seq.Chord(at, 4.0f, b.chord, 0.08f);
        seq.Play(at, 1.6f, b.root, 0.26f, Wave::Sine, kBass);
        seq.Play(at + 2, 1.6f, b.root + 7, 0.2f, Wave::Sine, kBass);
        // An arpeggio, busier in the second half of each section.
        int steps = bar % 8 < 4 ? 4 : 8;
        for (int s = 0; s < steps; ++s)
            seq.Play(at + s * 4.0f / steps + 0.5f * (steps == 4), 0.3f, b.chord[s % 3] + 12, 0.07f, Wave::Sine, kPluck);
        // The tune comes in on the second and fourth sections' last bars.
        if (section % 2 == 1 || bar % 8 >= 6)
            for (int n = 0; n < 2; ++n)
                seq.Play(at + n * 2, 1.6f, melody[section][(bar % 4) * 2 + n], 0.08f, Wave::Triangle, kLead);
        if (section != 0)
            for (int beat = 0; beat < 4; ++beat) seq.Hat(at + beat + 0.5f, 0.04f);
    }
    return score;
}

Score DriveScore() {
    Score score;
    Sequencer seq(score);
    const int lead[4][16] = {{69, 72, 76, 72, 65, 69, 72, 69, 67, 72, 76, 79, 67, 71, 74, 71},
                             {72, 74, 76, 77, 74, 76, 79, 76, 71, 74, 76, 79, 72, 76, 81, 79},
                             {81, 84, 88, 84, 77, 81, 84, 81, 79, 84, 88, 91, 83, 79, 76, 74},
                             {74, 77, 81, 77, 70, 74, 77, 74, 71, 74, 79, 74, 68, 71, 76, 80}};
    for (int bar = 0; bar < kBars; ++bar) {
        const Bar& b = *DriveBar(bar);
        int section = bar / 8;
        float at = bar * 4.0f;
        seq.Chord(at, 4.0f, b.chord, section == 3 ? 0.09f : 0.06f);
        for (int eighth = 0; eighth < 8; ++eighth) {
            int note = b.root + (eighth % 4 == 3 ? 12 : 0);
            seq.Play(at + eighth * 0.5f, 0.42f, note, 0.2f, Wave::Triangle, kBass);
        }
        bool halfTime = section == 3 && bar % 8 < 6;  // the bridge breathes, then builds
        for (int beat = 0; beat < 4; ++beat) {
            if (!halfTime || beat % 2 == 0) seq.Kick(at + beat, 0.5f);
            seq.Hat(at + beat + 0.5f, 0.06f);
            if (section >= 1) seq.Hat(at + beat + 0.75f, 0.03f);
            if (beat == (halfTime ? 2 : 1) || (!halfTime && beat == 3)) seq.Snare(at + beat, 0.2f);
            int note = lead[section][(bar % 4) * 4 + beat];
            if (bar % 8 < 4 || section == 2) seq.Play(at + beat, 0.45f, note, 0.07f, Wave::Triangle, kPluck);
            else seq.Play(at + beat + 0.5f, 0.3f, note + 12, 0.05f, Wave::Sine, kPluck);
        }
        // A fill into every section's next.
        if (bar % 8 == 7)
            for (int s = 0; s < 4; ++s) seq.Snare(at + 3 + s * 0.25f, 0.1f + 0.04f * s);
    }
    return score;
}

Score ChaseLayerScore() {
    Score score;
    Sequencer seq(score);
    for (int bar = 0; bar < kBars; ++bar) {
        const Bar& b = *DriveBar(bar);
        float at = bar * 4.0f;
        // A low drone holds the layer together between the hits.
        seq.Play(at, 4.0f, b.root - 12, 0.12f, Wave::Sine, kPad);
        for (int s = 0; s < 16; ++s) {
            seq.Play(at + s * 0.25f, 0.2f, b.root + (s % 2 ? 12 : 0), 0.12f, Wave::Triangle, kBass);
            seq.Hat(at + s * 0.25f, s % 4 == 2 ? 0.06f : 0.03f);
        }
        for (int beat = 0; beat < 4; ++beat) seq.Kick(at + beat, 0.4f);
        // A stab that climbs every other bar: the pressure of the pursuit.
        if (bar % 2 == 1)
            for (int s = 0; s < 3; ++s)
                seq.Play(at + 2.5f + s * 0.5f, 0.3f, b.chord[s] + 12, 0.08f, Wave::Triangle, kPluck);
    }
    return score;
}

}  // namespace backends::music
