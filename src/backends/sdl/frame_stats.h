#pragma once
// Frame times of a windowed run, for --stats: median, 95th and 99th percentile.
#include <string>
#include <vector>

namespace backends {

class FrameStats {
public:
    void Record(double seconds) { samples_.push_back(seconds); }
    size_t count() const { return samples_.size(); }
    // The p-th percentile (0..100) by the nearest-rank method; 0 without samples.
    double Percentile(double p) const;
    // One line: "frame time: median 16.7 ms, 95th 17.1 ms, 99th 20.3 ms over 600 frames".
    std::string Summary() const;

private:
    std::vector<double> samples_;
};

}  // namespace backends
