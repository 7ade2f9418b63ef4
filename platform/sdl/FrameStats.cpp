#include "platform/sdl/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sdl {

void FrameStats::Add(double milliseconds) {
    if (!_samples.empty()) {
        _longestAfterFirst = std::max(_longestAfterFirst, milliseconds);
    }
    _samples.push_back(milliseconds);
    if (_samples.size() > 1 && milliseconds > LONG_FRAME_MS) {
        ++_longFrameCount;
        if (_longFrames.size() < LONG_FRAMES_LISTED) {
            _longFrames.push_back({_samples.size(), milliseconds});
        }
    }
}

std::vector<double> FrameStats::Sorted() const {
    std::vector<double> sorted = _samples;
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

double FrameStats::Median() const {
    const std::vector<double> sorted = Sorted();
    if (sorted.empty()) {
        return 0.0;
    }
    const size_t mid = sorted.size() / 2;
    return sorted.size() % 2 == 1 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) * 0.5;
}

double FrameStats::Percentile99() const {
    const std::vector<double> sorted = Sorted();
    if (sorted.empty()) {
        return 0.0;
    }
    const auto rank = static_cast<size_t>(std::ceil(0.99 * static_cast<double>(sorted.size())));
    return sorted[std::max<size_t>(rank, 1) - 1];
}

std::string FrameStats::Summary() const {
    char line[160];
    std::snprintf(line, sizeof line,
                  "frame-stats: %zu frames, median %.3f ms, p99 %.3f ms, longest after the first %.3f ms",
                  Count(), Median(), Percentile99(), LongestAfterFirst());
    std::string summary = line;
    if (_longFrameCount == 0) {
        return summary;
    }
    std::snprintf(line, sizeof line, "\nframe-stats: %zu over %.0f ms:", _longFrameCount, LONG_FRAME_MS);
    summary += line;
    for (const LongFrame& frame : _longFrames) {
        std::snprintf(line, sizeof line, " #%zu %.1f ms", frame.number, frame.milliseconds);
        summary += line;
    }
    return summary;
}

}  // namespace sdl
