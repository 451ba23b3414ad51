#pragma once
// Mixes the sounds that play into one output buffer: each voice is a rendered clip
// played at a rate (the source's pitch) and a gain (source volume times its mixer
// groups). Gain changes glide over one buffer so a level change never clicks, and a
// soft limiter keeps the sum inside [-1, 1]. Not thread-safe by itself: the output
// holds the device lock around every call.
#include <cstdint>
#include <memory>
#include <vector>

namespace backends {

class VoiceMixer {
public:
    using Samples = std::shared_ptr<const std::vector<float>>;
    using VoiceId = std::uint64_t;

    VoiceId Start(Samples samples, float gain, float rate, bool loop);
    void Set(VoiceId id, float gain, float rate);
    void Stop(VoiceId id);
    void StopAll();
    bool Playing(VoiceId id) const;
    size_t voiceCount() const { return voices_.size(); }

    // Writes frames of mono output (overwriting out); voices that ran out end.
    void Mix(float* out, int frames);

    static float Limit(float x);

private:
    struct Voice {
        VoiceId id;
        Samples samples;
        double position = 0;
        float gain = 0, targetGain = 0;
        float rate = 1;
        bool loop = false;
    };
    Voice* Find(VoiceId id);
    std::vector<Voice> voices_;
    VoiceId next_ = 1;
};

}  // namespace backends
