#include "backends/sound/audio_voice_mixer.h"

#include <algorithm>
#include <cmath>

namespace backends {

VoiceMixer::VoiceId VoiceMixer::Start(Samples samples, float gain, float rate, bool loop) {
    if (!samples || samples->empty()) return 0;
    VoiceId id = next_++;
    // A new sound starts at its level at once; only later changes glide.
    voices_.push_back({id, std::move(samples), 0, gain, gain, std::max(rate, 0.0f), loop});
    return id;
}

VoiceMixer::Voice* VoiceMixer::Find(VoiceId id) {
    for (auto& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

void VoiceMixer::Set(VoiceId id, float gain, float rate) {
    if (Voice* v = Find(id)) {
        v->targetGain = gain;
        v->rate = std::max(rate, 0.0f);
    }
}

void VoiceMixer::Stop(VoiceId id) {
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; }),
                  voices_.end());
}

void VoiceMixer::StopAll() { voices_.clear(); }

bool VoiceMixer::Playing(VoiceId id) const {
    return std::any_of(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
}

float VoiceMixer::Limit(float x) {
    constexpr float knee = 0.8f;
    float a = std::abs(x);
    if (a <= knee) return x;
    float limited = knee + (1.0f - knee) * std::tanh((a - knee) / (1.0f - knee));
    return x < 0 ? -limited : limited;
}

void VoiceMixer::Mix(float* out, int frames) {
    std::fill(out, out + frames, 0.0f);
    if (frames <= 0) return;
    for (auto& v : voices_) {
        const auto& s = *v.samples;
        const double size = static_cast<double>(s.size());
        const float step = (v.targetGain - v.gain) / frames;
        for (int i = 0; i < frames; ++i) {
            if (v.position >= size) {
                if (!v.loop) break;
                v.position = std::fmod(v.position, size);
            }
            // Linear interpolation between neighbouring samples, wrapping for loops.
            size_t a = static_cast<size_t>(v.position);
            size_t b = a + 1 < s.size() ? a + 1 : (v.loop ? 0 : a);
            float frac = static_cast<float>(v.position - static_cast<double>(a));
            float sample = s[a] + (s[b] - s[a]) * frac;
            out[i] += sample * (v.gain + step * i);
            v.position += v.rate;
        }
        v.gain = v.targetGain;
    }
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [](const Voice& v) { return !v.loop && v.position >= static_cast<double>(v.samples->size()); }),
                  voices_.end());
    for (int i = 0; i < frames; ++i) out[i] = Limit(out[i]);
}

}  // namespace backends
