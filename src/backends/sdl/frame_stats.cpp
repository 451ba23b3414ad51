/*
 * Reports frame times as percentiles, sorting a copy so the recorded samples keep their order.
 */
#include "backends/sdl/frame_stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace backends {

double FrameStats::Percentile(double p) const {
    if (samples_.empty()) return 0;
    std::vector<double> sorted = samples_;
    std::sort(sorted.begin(), sorted.end());
    p = std::clamp(p, 0.0, 100.0);
    // Takes the nearest rank, without interpolating: p 50 of 5 samples gives 2.5, rank 3, index 2.
    // Rank 0 takes the smallest.
    size_t rank = static_cast<size_t>(std::ceil(p / 100.0 * static_cast<double>(sorted.size())));
    return sorted[rank == 0 ? 0 : rank - 1];
}

std::string FrameStats::Summary() const {
    char line[160];
    std::snprintf(line, sizeof line, "frame time: median %.2f ms, 95th %.2f ms, 99th %.2f ms over %zu frames",
                  Percentile(50) * 1000, Percentile(95) * 1000, Percentile(99) * 1000, samples_.size());
    return line;
}

}  // namespace backends
