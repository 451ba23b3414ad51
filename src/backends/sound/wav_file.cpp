#include "backends/sound/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace backends {

namespace {
void Put32(std::ofstream& f, std::uint32_t v) {
    const char b[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char((v >> 24) & 0xff)};
    f.write(b, 4);
}
void Put16(std::ofstream& f, std::uint16_t v) {
    const char b[2] = {char(v & 0xff), char((v >> 8) & 0xff)};
    f.write(b, 2);
}
std::uint32_t Get32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint16_t Get16(const unsigned char* p) { return std::uint16_t(p[0] | (p[1] << 8)); }
}  // namespace

bool WavWriter::Open(const std::string& path, int sampleRate, int channels, std::string* why) {
    Close();
    file_.open(path, std::ios::binary | std::ios::trunc);
    if (!file_) {
        if (why) *why = "cannot write " + path + " (" + std::strerror(errno) + ")";
        return false;
    }
    dataBytes_ = 0;
    file_.write("RIFF", 4);
    Put32(file_, 36);
    file_.write("WAVEfmt ", 8);
    Put32(file_, 16);
    Put16(file_, 1);  // PCM
    Put16(file_, std::uint16_t(channels));
    Put32(file_, std::uint32_t(sampleRate));
    Put32(file_, std::uint32_t(sampleRate * channels * 2));
    Put16(file_, std::uint16_t(channels * 2));
    Put16(file_, 16);
    file_.write("data", 4);
    Put32(file_, 0);
    return true;
}

void WavWriter::Write(const float* samples, std::size_t count) {
    if (!file_.is_open() || count == 0) return;
    scratch_.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        float s = std::isfinite(samples[i]) ? samples[i] : 0.0f;
        scratch_[i] = std::int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32766.0f));
    }
    // Little-endian machines (all the game runs on) write the samples as they are.
    file_.write(reinterpret_cast<const char*>(scratch_.data()), std::streamsize(count * 2));
    dataBytes_ += std::uint32_t(count * 2);
    file_.flush();
    // The lengths follow each write, so the file reads whole whenever the run stops.
    auto end = file_.tellp();
    file_.seekp(4);
    Put32(file_, 36 + dataBytes_);
    file_.seekp(40);
    Put32(file_, dataBytes_);
    file_.seekp(end);
}

void WavWriter::Close() {
    if (file_.is_open()) file_.close();
}

std::vector<float> WavData::Mono() const {
    if (channels <= 1) return samples;
    std::vector<float> out(samples.size() / channels);
    for (std::size_t i = 0; i < out.size(); ++i) {
        float sum = 0;
        for (int c = 0; c < channels; ++c) sum += samples[i * channels + c];
        out[i] = sum / channels;
    }
    return out;
}

bool ReadWav(const std::string& path, WavData& out, std::string* why) {
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        if (why) *why = "cannot read " + path;
        return false;
    }
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (bytes.size() < 44 || std::memcmp(bytes.data(), "RIFF", 4) || std::memcmp(bytes.data() + 8, "WAVE", 4)) {
        if (why) *why = path + " is not a WAV file";
        return false;
    }
    std::size_t at = 12;
    bool haveFormat = false;
    while (at + 8 <= bytes.size()) {
        std::uint32_t size = Get32(&bytes[at + 4]);
        const unsigned char* body = &bytes[at + 8];
        std::size_t room = bytes.size() - at - 8;
        if (!std::memcmp(&bytes[at], "fmt ", 4) && room >= 16) {
            if (Get16(body) != 1 || Get16(body + 14) != 16) {
                if (why) *why = path + " is not 16-bit PCM";
                return false;
            }
            out.channels = Get16(body + 2);
            out.sampleRate = int(Get32(body + 4));
            haveFormat = true;
        } else if (!std::memcmp(&bytes[at], "data", 4) && haveFormat) {
            std::size_t n = std::min<std::size_t>(size, room) / 2;
            out.samples.resize(n);
            for (std::size_t i = 0; i < n; ++i) out.samples[i] = std::int16_t(Get16(body + 2 * i)) / 32768.0f;
            return out.channels > 0;
        }
        at += 8 + size + (size & 1);
    }
    if (why) *why = path + " has no sound in it";
    return false;
}

}  // namespace backends
