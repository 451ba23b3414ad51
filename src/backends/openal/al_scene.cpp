#include "backends/openal/al_scene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "backends/sound/audio_sounds.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/log.h"

namespace backends {

namespace {
// The game's world is left-handed (z forward), OpenAL's right-handed (z back).
void Put(ALuint id, ALenum what, engine::Vec3 v) { alSource3f(id, what, v.x, v.y, -v.z); }
// OpenAL refuses a pitch of 0; a source slowed that far is simply very low.
constexpr float kLowestPitch = 0.05f;
constexpr float kHighestPitch = 4.0f;
constexpr float kSpeedOfSound = 343.3f;
// A one-shot may be played louder than its clip (a crash); the output's limiter
// holds the sum.
constexpr float kHighestGain = 4.0f;
}  // namespace

AlScene::AlScene(ALCdevice* device, const ALCint* attributes, const engine::AudioMixerGroup* only)
    : device_(device), only_(only) {
    if (!device_) return;
    context_ = alcCreateContext(device_, attributes);
    if (!context_) return;
    Current();
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    alDopplerFactor(1.0f);
    alSpeedOfSound(kSpeedOfSound);
}

AlScene::~AlScene() {
    if (!context_) return;
    Current();
    StopAll();
    for (auto& [name, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
}

void AlScene::Current() const {
    if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
}

bool AlScene::Takes(const engine::AudioSource& source) const {
    return !only_ || source.outputAudioMixerGroup == only_;
}

ALuint AlScene::BufferOf(const std::string& clip) {
    auto it = buffers_.find(clip);
    if (it != buffers_.end()) return it->second;
    const std::vector<float>& samples = GameSoundSamples(clip);
    ALuint buffer = 0;
    if (!samples.empty()) {
        std::vector<std::int16_t> pcm(samples.size());
        for (size_t i = 0; i < samples.size(); ++i)
            pcm[i] = std::int16_t(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), ALsizei(pcm.size() * 2), kGameSoundRate);
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &buffer);
            buffer = 0;
        }
    }
    if (!buffer) engine::Log::Warning("there is no sound named '" + clip + "'; it plays silently");
    buffers_[clip] = buffer;
    return buffer;
}

void AlScene::Start(const engine::Audio& audio, engine::AudioSource& source) {
    if (!context_ || !Takes(source)) return;
    Stop(source);
    const std::string& clip = source.clip.name;
    if (sliceWork_ > 0 && GameSoundMadeInSlices(clip) && !GameSoundReady(clip)) {
        waiting_.push_back({&source, 0});
        return;
    }
    Begin(audio, source, 0);
}

void AlScene::Begin(const engine::Audio& audio, engine::AudioSource& source, double into) {
    Current();
    ALuint buffer = BufferOf(source.clip.name);
    if (!buffer) return;
    if (into > 0) {
        // Late by the time its music took to make: in step with what started beside it.
        double length = double(GameSoundSamples(source.clip.name).size()) / kGameSoundRate;
        if (source.loop) into = std::fmod(into, length);
        else if (into >= length) return;  // it would have ended already
    }
    Voice v;
    alGenSources(1, &v.id);
    if (alGetError() != AL_NO_ERROR) return;  // out of voices: this one is not heard
    v.source = &source;
    v.group = source.outputAudioMixerGroup;
    alSourcei(v.id, AL_BUFFER, ALint(buffer));
    alSourcei(v.id, AL_LOOPING, source.loop ? AL_TRUE : AL_FALSE);
    Place(audio, v);
    if (into > 0) alSourcef(v.id, AL_SEC_OFFSET, float(into));
    alSourcePlay(v.id);
    voices_.push_back(v);
}

void AlScene::Advance(const engine::Audio& audio, float dt) {
    if (sliceWork_ <= 0) return;
    if (waiting_.empty()) {
        // A piece made ahead goes to the device in a frame of its own, before its first play.
        for (const auto& name : GameSoundNames())
            if (GameSoundMadeInSlices(name) && GameSoundReady(name) && !buffers_.count(name)) {
                Current();
                BufferOf(name);
                return;
            }
        MakeGameSoundsAhead(sliceWork_);
        return;
    }
    for (auto& w : waiting_) w.waited += std::max(dt, 0.0f) * std::clamp(w.source->pitch, kLowestPitch, kHighestPitch);
    // Someone is waiting to hear it: twice the slice.
    MakeGameSoundAhead(waiting_.front().source->clip.name, 2 * sliceWork_);
    std::vector<Waiting> ready;
    std::erase_if(waiting_, [&](const Waiting& w) {
        if (!GameSoundReady(w.source->clip.name)) return false;
        ready.push_back(w);
        return true;
    });
    for (auto& w : ready) Begin(audio, *w.source, w.waited);
}

float AlScene::OffsetOf(const engine::AudioSource& source) const {
    for (auto& v : voices_)
        if (v.source == &source && !v.oneShot) {
            Current();
            ALfloat at = -1;
            alGetSourcef(v.id, AL_SEC_OFFSET, &at);
            return at;
        }
    return -1;
}

void AlScene::OneShot(const engine::Audio& audio, engine::AudioSource& source, const engine::AudioClip& clip,
                      float volumeScale) {
    if (!context_ || !Takes(source)) return;
    Current();
    ALuint buffer = BufferOf(clip.name);
    if (!buffer) return;
    Voice v;
    alGenSources(1, &v.id);
    if (alGetError() != AL_NO_ERROR) return;
    v.source = &source;
    v.group = source.outputAudioMixerGroup;
    v.oneShot = true;
    v.volumeScale = std::max(volumeScale, 0.0f);
    alSourcei(v.id, AL_BUFFER, ALint(buffer));
    Place(audio, v);
    alSourcePlay(v.id);
    voices_.push_back(v);
}

void AlScene::Release(Voice& v) {
    alSourceStop(v.id);
    alSourcei(v.id, AL_BUFFER, 0);
    alDeleteSources(1, &v.id);
    v.id = 0;
}

void AlScene::Stop(engine::AudioSource& source) {
    std::erase_if(waiting_, [&](const Waiting& w) { return w.source == &source; });
    if (!context_) return;
    Current();
    for (auto& v : voices_)
        if (v.source == &source && !v.oneShot) Release(v);
    std::erase_if(voices_, [](const Voice& v) { return v.id == 0; });
}

void AlScene::Gone(engine::AudioSource& source) {
    Stop(source);
    for (auto& v : voices_)
        if (v.source == &source) v.source = nullptr;  // a one-shot plays out where it was
}

void AlScene::StopAll() {
    waiting_.clear();
    if (!context_) return;
    Current();
    for (auto& v : voices_) Release(v);
    voices_.clear();
}

void AlScene::Place(const engine::Audio& audio, Voice& v) {
    if (v.source) v.group = v.source->outputAudioMixerGroup;
    float volume = v.source ? v.source->volume : 0.0f;
    if (!v.source && v.oneShot) alGetSourcef(v.id, AL_GAIN, &volume);  // keeps the level it had
    float gain = v.source ? std::max(volume, 0.0f) * v.volumeScale * audio.mixer().GroupGain(v.group) : volume;
    alSourcef(v.id, AL_MAX_GAIN, kHighestGain);
    alSourcef(v.id, AL_GAIN, std::min(gain, kHighestGain));
    if (!v.source) return;
    float pitch = std::clamp(v.source->pitch, kLowestPitch, kHighestPitch);
    alSourcef(v.id, AL_PITCH, pitch);
    if (v.source->spatial) {
        alSourcei(v.id, AL_SOURCE_RELATIVE, AL_FALSE);
        alSourcef(v.id, AL_REFERENCE_DISTANCE, std::max(v.source->minDistance, 0.1f));
        alSourcef(v.id, AL_MAX_DISTANCE, std::max(v.source->maxDistance, v.source->minDistance));
        alSourcef(v.id, AL_ROLLOFF_FACTOR, 1.0f);
        Put(v.id, AL_POSITION, v.source->position());
        Put(v.id, AL_VELOCITY, v.source->velocity());
    } else {
        alSourcei(v.id, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(v.id, AL_POSITION, 0, 0, 0);
        alSource3f(v.id, AL_VELOCITY, 0, 0, 0);
        alSourcef(v.id, AL_ROLLOFF_FACTOR, 0.0f);
    }
}

void AlScene::Sync(const engine::Audio& audio) {
    if (!context_) return;
    Current();
    const engine::ListenerPose& l = audio.listener();
    alListener3f(AL_POSITION, l.position.x, l.position.y, -l.position.z);
    alListener3f(AL_VELOCITY, l.velocity.x, l.velocity.y, -l.velocity.z);
    const ALfloat orientation[6] = {l.forward.x, l.forward.y, -l.forward.z, l.up.x, l.up.y, -l.up.z};
    alListenerfv(AL_ORIENTATION, orientation);
    alListenerf(AL_GAIN, 1.0f);
    for (auto& v : voices_) {
        ALint state = AL_PLAYING;
        alGetSourcei(v.id, AL_SOURCE_STATE, &state);
        if (state == AL_STOPPED) {
            Release(v);
            continue;
        }
        Place(audio, v);
    }
    std::erase_if(voices_, [](const Voice& v) { return v.id == 0; });
}

}  // namespace backends
