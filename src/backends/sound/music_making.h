#pragma once
// A piece of music made from its score a slice at a time, so that making a minute of
// music never holds up a frame: the notes one after another, then the softening
// low-pass's two rounds of the loop, then the scaling to the piece's level. Made in
// one go or in slices, the samples are the same.
#include <cstddef>
#include <vector>

#include "backends/sound/music_pieces.h"

namespace backends::music {

class PieceMaking {
public:
    // buf is the piece's silent buffer, already its length.
    PieceMaking(Score score, std::vector<float> buf, int rate);
    // Does about `work` samples' worth (at least one note, or one stretch of a
    // pass); true once the piece is done.
    bool Step(long work);
    bool done() const { return stage_ == Stage::Done; }
    // The finished samples; empty before it is done.
    std::vector<float> Take();

private:
    enum class Stage { Notes, Soften, Peak, Scale, Done };
    void Next(Stage stage);

    Score score_;
    std::vector<float> buf_;
    int rate_;
    Stage stage_ = Stage::Notes;
    std::size_t note_ = 0;  // next note to add
    std::size_t at_ = 0;    // next sample of the current pass
    int pass_ = 0;     // of the low-pass's two rounds
    float a_ = 0, y1_ = 0, y2_ = 0;
    float peak_ = 0;
    float scale_ = 1;
};

// The whole piece in one go.
void Perform(const Score& score, std::vector<float>& buf, int rate);

}  // namespace backends::music
