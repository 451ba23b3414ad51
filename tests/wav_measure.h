#pragma once
// Measurements on recorded sound, for the tests that listen to the game: levels,
// the pitch of a note, silent stretches, and the samples of a stretch of time.
#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace wav_measure {

inline double Rms(std::span<const float> x) {
    if (x.empty()) return 0;
    double sum = 0;
    for (float s : x) sum += double(s) * s;
    return std::sqrt(sum / double(x.size()));
}

inline double Db(double rms) { return rms > 0 ? 20 * std::log10(rms) : -200; }

inline float Peak(std::span<const float> x) {
    float p = 0;
    for (float s : x) p = std::max(p, std::abs(s));
    return p;
}

// The samples from `from` to `to` seconds (clamped to the recording).
inline std::span<const float> Stretch(const std::vector<float>& mono, int rate, double from, double to) {
    size_t a = size_t(std::clamp(from, 0.0, double(mono.size()) / rate) * rate);
    size_t b = size_t(std::clamp(to, 0.0, double(mono.size()) / rate) * rate);
    return std::span<const float>(mono).subspan(a, b > a ? b - a : 0);
}

// The strongest period between minHz and maxHz by normalised autocorrelation,
// as a frequency; 0 when nothing repeats.
inline double PitchHz(std::span<const float> x, int rate, double minHz, double maxHz) {
    int shortest = int(rate / maxHz), longest = int(rate / minHz);
    if (int(x.size()) < 2 * longest) return 0;
    double best = 0;
    int bestLag = 0;
    size_t n = x.size() - size_t(longest);
    std::vector<double> score(size_t(longest + 1), 0);
    for (int lag = shortest; lag <= longest; ++lag) {
        double sum = 0, e0 = 0, e1 = 0;
        for (size_t i = 0; i < n; ++i) {
            sum += double(x[i]) * x[i + lag];
            e0 += double(x[i]) * x[i];
            e1 += double(x[i + lag]) * x[i + lag];
        }
        score[size_t(lag)] = e0 > 0 && e1 > 0 ? sum / std::sqrt(e0 * e1) : 0;
        if (score[size_t(lag)] > best) best = score[size_t(lag)], bestLag = lag;
    }
    // The first lag nearly as good as the best: the fundamental, not a multiple of it.
    for (int lag = shortest + 1; lag < bestLag; ++lag)
        if (score[size_t(lag)] >= 0.9 * best && score[size_t(lag)] >= score[size_t(lag - 1)] &&
            score[size_t(lag)] >= score[size_t(lag + 1)]) {
            bestLag = lag;
            break;
        }
    return bestLag ? double(rate) / bestLag : 0;
}

// Upward zero crossings per second: the frequency of a clear tone.
inline double CrossingsHz(std::span<const float> x, int rate) {
    int n = 0;
    for (size_t i = 1; i < x.size(); ++i)
        if (x[i - 1] < 0 && x[i] >= 0) ++n;
    return x.empty() ? 0 : n * double(rate) / double(x.size());
}

// The longest run of exactly silent samples, in seconds.
inline double LongestSilence(std::span<const float> x, int rate) {
    size_t run = 0, longest = 0;
    for (float s : x) {
        run = s == 0 ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return double(longest) / rate;
}

// The level of a band of frequencies: the signal after a two-pole band-pass.
inline double BandRms(std::span<const float> x, int rate, double hz, double q = 2) {
    double w = 2 * M_PI * hz / rate, alpha = std::sin(w) / (2 * q);
    double b0 = alpha, b2 = -alpha, a0 = 1 + alpha, a1 = -2 * std::cos(w), a2 = 1 - alpha;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0, sum = 0;
    for (float s : x) {
        double y = (b0 * s + b2 * x2 - a1 * y1 - a2 * y2) / a0;
        x2 = x1, x1 = s, y2 = y1, y1 = y;
        sum += y * y;
    }
    return x.empty() ? 0 : std::sqrt(sum / double(x.size()));
}

inline double Correlation(const std::vector<double>& a, const std::vector<double>& b) {
    size_t n = std::min(a.size(), b.size());
    if (n < 2) return 0;
    double ma = 0, mb = 0;
    for (size_t i = 0; i < n; ++i) ma += a[i], mb += b[i];
    ma /= double(n), mb /= double(n);
    double sab = 0, saa = 0, sbb = 0;
    for (size_t i = 0; i < n; ++i) {
        sab += (a[i] - ma) * (b[i] - mb);
        saa += (a[i] - ma) * (a[i] - ma);
        sbb += (b[i] - mb) * (b[i] - mb);
    }
    return saa > 0 && sbb > 0 ? sab / std::sqrt(saa * sbb) : 0;
}

}  // namespace wav_measure
