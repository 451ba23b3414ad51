#pragma once
// 16-bit PCM WAV files: the recording of what the game plays (--audio-out) is
// written as it goes, so a run that is stopped early still leaves a readable file up
// to its last whole frame; the reader serves the tests and tools that measure it.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace backends {

class WavWriter {
public:
    // False (with the reason) when the file cannot be made.
    bool Open(const std::string& path, int sampleRate, int channels, std::string* why);
    // Interleaved samples in [-1, 1]; anything beyond is held at full scale less one step.
    void Write(const float* samples, std::size_t count);
    void Close();  // writes the lengths into the header
    ~WavWriter() { Close(); }
    bool open() const { return file_.is_open(); }

private:
    std::ofstream file_;
    std::uint32_t dataBytes_ = 0;
    std::vector<std::int16_t> scratch_;
};

struct WavData {
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> samples;  // interleaved
    // One channel, or the mean of all of them.
    std::vector<float> Mono() const;
    float seconds() const { return channels && sampleRate ? float(samples.size()) / channels / sampleRate : 0; }
};

// False for a file that is missing or is not 16-bit PCM.
bool ReadWav(const std::string& path, WavData& out, std::string* why);

}  // namespace backends
