/*
 * Keeps one cost and one set of draw counts a frame and boils them down to text. Add appends to
 * two parallel vectors and keeps the longest frame and the long-frame list current; medians,
 * percentiles and averages are worked out only when asked for. MarkMakingPictures moves the start
 * of the settled range to the end of the samples, so it has to follow the Add of the frame it
 * speaks of.
 */
#include "platform/sdl/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sdl {

void FrameStats::Add(double milliseconds, FrameDraws draws) {
    // Tested before the push: an empty list means this is the first frame, which the longest
    // leaves out.
    if (!_samples.empty()) {
        _longestAfterFirst = std::max(_longestAfterFirst, milliseconds);
    }
    _samples.push_back(milliseconds);
    _draws.push_back(draws);
    // Here the push is done, so the size is this frame's number counted from 1. The count goes on
    // after the list is full: 20 long frames give a count of 20 and 16 entries.
    if (_samples.size() > 1 && milliseconds > LONG_FRAME_MS) {
        ++_longFrameCount;
        if (_longFrames.size() < LONG_FRAMES_LISTED) {
            _longFrames.push_back({_samples.size(), milliseconds});
        }
    }
}

// Takes a copy because it sorts: _samples must stay in frame order, or _settledFrom would cut it
// in the wrong place.
double FrameStats::MedianOf(std::vector<double> samples) {
    if (samples.empty()) {
        return 0.0;
    }
    std::sort(samples.begin(), samples.end());
    const size_t mid = samples.size() / 2;
    // With 4 samples mid is 2, and the result is the mean of entries 1 and 2; with 5 it is entry 2
    // itself.
    return samples.size() % 2 == 1 ? samples[mid] : (samples[mid - 1] + samples[mid]) * 0.5;
}

double FrameStats::Percentile99Of(std::vector<double> samples) {
    if (samples.empty()) {
        return 0.0;
    }
    std::sort(samples.begin(), samples.end());
    // 150 samples give 148.5, rounded up to rank 149, which is index 148. With 50 samples the rank
    // is 50, so the result is the longest frame.
    const auto rank = static_cast<size_t>(std::ceil(0.99 * static_cast<double>(samples.size())));
    return samples[std::max<size_t>(rank, 1) - 1];
}

std::vector<double> FrameStats::Settled() const {
    return {_samples.begin() + static_cast<std::ptrdiff_t>(_settledFrom), _samples.end()};
}

FrameDraws FrameStats::AverageOf(size_t firstFrame) const {
    FrameDraws sum;
    // Also keeps the division below from dividing by zero when the last frame was marked and
    // nothing has settled.
    if (firstFrame >= _draws.size()) {
        return sum;
    }
    for (size_t i = firstFrame; i < _draws.size(); ++i) {
        sum.calls += _draws[i].calls;
        sum.quads += _draws[i].quads;
        sum.pixels += _draws[i].pixels;
    }
    const auto frames = static_cast<double>(_draws.size() - firstFrame);
    return {sum.calls / frames, sum.quads / frames, sum.pixels / frames};
}

double FrameStats::Median() const {
    return MedianOf(_samples);
}

double FrameStats::Percentile99() const {
    return Percentile99Of(_samples);
}

double FrameStats::SettledMedian() const {
    return MedianOf(Settled());
}

double FrameStats::SettledPercentile99() const {
    return Percentile99Of(Settled());
}

std::string FrameStats::Summary() const {
    char line[256];
    std::snprintf(line, sizeof line,
                  "frame-stats: %zu frames, median %.3f ms, p99 %.3f ms, longest after the first %.3f ms",
                  Count(), Median(), Percentile99(), LongestAfterFirst());
    std::string summary = line;
    // Left out when no frame was marked, as the figures would repeat the first line, and when the
    // last one was, as no frame follows it.
    if (_settledFrom > 0 && SettledCount() > 0) {
        const FrameDraws settled = SettledAverageDraws();
        std::snprintf(
            line, sizeof line,
            "\nframe-stats: settled from frame #%zu: %zu frames, median %.3f ms, p99 %.3f ms, %.1f draw "
            "calls, %.0f quads, %.2f Mpx covered a frame",
            _settledFrom + 1, SettledCount(), SettledMedian(), SettledPercentile99(), settled.calls,
            settled.quads, settled.pixels / 1e6);
        summary += line;
    }
    if (_longFrameCount > 0) {
        std::snprintf(line, sizeof line, "\nframe-stats: %zu over %.0f ms:", _longFrameCount, LONG_FRAME_MS);
        summary += line;
        for (const LongFrame& frame : _longFrames) {
            std::snprintf(line, sizeof line, " #%zu %.1f ms", frame.number, frame.milliseconds);
            summary += line;
        }
    }
    if (!_samples.empty()) {
        const FrameDraws all = AverageDraws();
        std::snprintf(line, sizeof line,
                      "\nframe-stats: %.1f draw calls a frame, %.0f quads a frame, %.2f Mpx covered a frame",
                      all.calls, all.quads, all.pixels / 1e6);
        summary += line;
    }
    return summary;
}

}  // namespace sdl
