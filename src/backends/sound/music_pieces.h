#pragma once
// The game's music, made in code: the garage's piece, the drive's piece and the
// chase's layer that plays over the drive while the police pursue. Each is 32 bars
// at 120 bpm (64 s) in four sections with their own chords, melody and drums, so a
// drive hears a minute of music before it repeats; a pad sounds under every bar, so
// there is never a silent gap, and the notes that ring past the end continue at the
// start, so the loop joins seamlessly.
#include <vector>

namespace backends::music {

constexpr float kBeatsPerMinute = 120;
constexpr int kBars = 32;
constexpr float kSeconds = kBars * 4 * 60 / kBeatsPerMinute;

void Garage(std::vector<float>& buf, int rate);
void Drive(std::vector<float>& buf, int rate);
// Bar for bar over the drive's chords: a driving beat and a pulsing bass.
void ChaseLayer(std::vector<float>& buf, int rate);

}  // namespace backends::music
