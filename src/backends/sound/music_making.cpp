#include "backends/sound/music_making.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace backends::music {

namespace {
// The low-pass's corner: it softens the noise of the drums and the corners of the
// waves.
constexpr float kSoftenHz = 6000;
constexpr float kLevel = 0.6f;  // the loudest sample of every piece
}  // namespace

PieceMaking::PieceMaking(Score score, std::vector<float> buf, int rate)
    : score_(std::move(score)), buf_(std::move(buf)), rate_(rate) {
    if (buf_.empty() || rate_ <= 0) Next(Stage::Done);
    else a_ = 1.0f - std::exp(-6.2831853f * kSoftenHz / rate_);
}

void PieceMaking::Next(Stage stage) {
    stage_ = stage;
    at_ = 0;
}

bool PieceMaking::Step(long work) {
    long done = 0;
    // Each pass over the buffer goes a stretch at a time; the state carries over.
    auto stretch = [&] { return std::min(buf_.size(), at_ + size_t(std::max(work - done, 1L))); };
    while (stage_ != Stage::Done && done < std::max(work, 1L)) {
        switch (stage_) {
            case Stage::Notes:
                if (note_ == score_.notes.size()) {
                    Next(Stage::Soften);
                    break;
                }
                {
                    const synth::Note& n = score_.notes[note_++];
                    synth::AddNote(buf_, rate_, n, /*wrap=*/true);
                    done += std::lround((n.held + n.envelope.release) * rate_) + 1;
                }
                break;
            case Stage::Soften: {
                // Run round the loop twice, so the start sees the end's state.
                size_t from = at_, end = stretch();
                for (; at_ < end; ++at_) {
                    float& x = buf_[at_];
                    y1_ += a_ * (x - y1_);
                    y2_ += a_ * (y1_ - y2_);
                    if (pass_ == 1) x = y2_;
                }
                done += long(end - from);
                if (at_ == buf_.size()) {
                    if (++pass_ == 2) Next(Stage::Peak);
                    else at_ = 0;
                }
                break;
            }
            case Stage::Peak: {
                size_t from = at_, end = stretch();
                for (; at_ < end; ++at_) peak_ = std::max(peak_, std::abs(buf_[at_]));
                done += long(end - from);
                if (at_ == buf_.size()) {
                    if (peak_ <= 0) Next(Stage::Done);  // a silent piece stays so
                    else {
                        scale_ = kLevel / peak_;
                        Next(Stage::Scale);
                    }
                }
                break;
            }
            case Stage::Scale: {
                size_t from = at_, end = stretch();
                for (; at_ < end; ++at_) buf_[at_] *= scale_;
                done += long(end - from);
                if (at_ == buf_.size()) Next(Stage::Done);
                break;
            }
            case Stage::Done: break;
        }
    }
    return stage_ == Stage::Done;
}

std::vector<float> PieceMaking::Take() {
    if (stage_ != Stage::Done) return {};
    return std::move(buf_);
}

void Perform(const Score& score, std::vector<float>& buf, int rate) {
    PieceMaking making(score, std::move(buf), rate);
    making.Step(std::numeric_limits<long>::max());
    buf = making.Take();
}

}  // namespace backends::music
