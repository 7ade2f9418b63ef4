// Per-frame cost of logic and drawing, summarised at exit for --frame-stats.
#pragma once

#include <string>
#include <vector>

namespace sdl {

class FrameStats {
public:
    void Add(double milliseconds) { _samples.push_back(milliseconds); }
    size_t Count() const { return _samples.size(); }
    double Median() const;
    // The nearest-rank 99th percentile: 99 % of the frames took at most this long.
    double Percentile99() const;
    // "frame-stats: N frames, median X.XXX ms, p99 Y.YYY ms"
    std::string Summary() const;

private:
    std::vector<double> Sorted() const;

    std::vector<double> _samples;
};

}  // namespace sdl
