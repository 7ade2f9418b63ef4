// Per-frame cost of logic and drawing, summarised at exit for --frame-stats.
#pragma once

#include <string>
#include <vector>

namespace sdl {

class FrameStats {
public:
    void Add(double milliseconds);
    size_t Count() const { return _samples.size(); }
    double Median() const;
    // The longest frame but the first, which also pays for what is made once (fonts, the first
    // textures).
    double LongestAfterFirst() const { return _longestAfterFirst; }
    // The nearest-rank 99th percentile: 99 % of the frames took at most this long.
    double Percentile99() const;
    // "frame-stats: N frames, median X.XXX ms, p99 Y.YYY ms, longest after the first Z.ZZZ ms"
    std::string Summary() const;

private:
    std::vector<double> Sorted() const;

    std::vector<double> _samples;
    double _longestAfterFirst = 0.0;
};

}  // namespace sdl
