/*
 * Keeps the playing voices and adds them up, one buffer per Mix() call. Effects, the hum and the
 * music are summed into a mono scratch buffer, each scaled by its group's gain, and the master
 * gain is applied last. The class does no locking, so callers must keep other calls from
 * overlapping Mix().
 */
#include "backends/sdl/audio/voice_mixer.h"

#include <algorithm>
#include <cmath>

namespace backends {

void VoiceMixer::Play(std::shared_ptr<const SoundClip> clip, float gain) {
    if (!clip || clip->samples.empty()) return;
    // New voices go to the back, so the front one is the oldest.
    if (effects_.size() >= kMaxVoices) effects_.erase(effects_.begin());
    effects_.push_back({std::move(clip), 0, gain});
}

void VoiceMixer::PlayMusic(std::shared_ptr<const SoundClip> clip) {
    // Empty clips must be refused: Mix() would rewind an empty loop and then read its first
    // sample.
    if (!clip || clip->samples.empty()) return;
    if (music_.clip == clip) return;  // the same loop keeps playing, no restart
    music_ = {std::move(clip), 0, 1};
}

bool VoiceMixer::SetVolume(std::string_view parameter, float db) {
    float gain = DecibelsToGain(db);
    if (parameter == "masterVolume") master_ = gain;
    else if (parameter == "musicVolume") musicGain_ = gain;
    else if (parameter == "sfxVolume") sfx_ = gain;
    else return false;
    return true;
}

void VoiceMixer::Mix(float* stereo, int frames) {
    scratch_.assign(static_cast<size_t>(std::max(frames, 0)), 0.0f);
    for (Voice& v : effects_) {
        const auto& s = v.clip->samples;
        // Takes what is left of the clip or a full buffer, whichever is less. A clip of 1920
        // samples with 1024-frame buffers gives 1024, then 896, and is then removed below.
        size_t n = std::min(s.size() - v.at, scratch_.size());
        for (size_t i = 0; i < n; ++i) scratch_[i] += s[v.at + i] * v.gain * sfx_;
        v.at += n;
    }
    effects_.erase(std::remove_if(effects_.begin(), effects_.end(),
                                  [](const Voice& v) { return v.at >= v.clip->samples.size(); }),
                   effects_.end());
    // With effects muted the hum is not rendered at all, so its glide stands still until the level
    // returns.
    if (sfx_ > 0) {
        // The hum needs a zeroed buffer of its own, because Render() adds to its output and the
        // effects in scratch_ already carry sfx_.
        humScratch_.assign(scratch_.size(), 0.0f);
        hum_.Render(humScratch_.data(), frames, sampleRate_);
        for (size_t i = 0; i < humScratch_.size(); ++i) scratch_[i] += humScratch_[i] * sfx_;
    }
    if (music_.clip) {
        const auto& s = music_.clip->samples;
        for (size_t i = 0; i < scratch_.size(); ++i) {
            // Checked per sample, so a loop can wrap in the middle of a buffer.
            if (music_.at >= s.size()) {
                if (!music_.clip->loops) break;
                music_.at = 0;
            }
            scratch_[i] += s[music_.at++] * musicGain_;
        }
        if (!music_.clip->loops && music_.at >= s.size()) music_.clip.reset();
    }
    // A soft limit instead of hard clipping when many sounds meet.
    for (size_t i = 0; i < scratch_.size(); ++i) {
        // Quiet sums pass nearly unchanged and loud ones bend towards 1: 0.5 becomes about 0.46,
        // 2.0 about 0.96.
        float v = std::tanh(scratch_[i] * master_);
        stereo[2 * i] = v;
        stereo[2 * i + 1] = v;
    }
}

}  // namespace backends
