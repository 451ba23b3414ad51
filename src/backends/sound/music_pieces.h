#pragma once
// The game's music, made in code: the garage's piece, the drive's piece and the
// chase's layer that plays over the drive while the police pursue. Each is 32 bars
// at 120 bpm (64 s) in four sections with their own chords, melody and drums, so a
// drive hears a minute of music before it repeats; a pad sounds under every bar, so
// there is never a silent gap, and the notes that ring past the end continue at the
// start, so the loop joins seamlessly.
#include <vector>

#include "backends/sound/audio_synth.h"

namespace backends::music {

constexpr float kBeatsPerMinute = 120;
constexpr int kBars = 32;
constexpr float kSeconds = kBars * 4 * 60 / kBeatsPerMinute;

// A piece as the notes it plays, in order; each rings on round the loop's end.
// music_making turns a score into samples.
struct Score {
    std::vector<synth::Note> notes;
};

Score GarageScore();
Score DriveScore();
// Bar for bar over the drive's chords: a driving beat and a pulsing bass.
Score ChaseLayerScore();

}  // namespace backends::music
