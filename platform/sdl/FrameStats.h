// Per-frame cost of logic and drawing, summarised at exit for --frame-stats.
#pragma once

#include <string>
#include <vector>

namespace sdl {

class FrameStats {
public:
    // A frame but the first longer than this is a visible stall at 30 frames a second; the summary lists
    // the first few by their number, so a run can tell its set-up frames from its play.
    static constexpr double LONG_FRAME_MS = 33.0;
    static constexpr size_t LONG_FRAMES_LISTED = 16;

    void Add(double milliseconds);
    size_t Count() const { return _samples.size(); }
    double Median() const;
    // The longest frame but the first, which also pays for what is made once (fonts, the first
    // textures).
    double LongestAfterFirst() const { return _longestAfterFirst; }
    // The nearest-rank 99th percentile: 99 % of the frames took at most this long.
    double Percentile99() const;
    // "frame-stats: N frames, median X.XXX ms, p99 Y.YYY ms, longest after the first Z.ZZZ ms", and a
    // second line "frame-stats: over 33 ms: #N X.X ms, ..." (frames counted from 1) when there are any.
    std::string Summary() const;

private:
    std::vector<double> Sorted() const;

    struct LongFrame {
        size_t number = 0;
        double milliseconds = 0.0;
    };

    std::vector<double> _samples;
    std::vector<LongFrame> _longFrames;
    size_t _longFrameCount = 0;
    double _longestAfterFirst = 0.0;
};

}  // namespace sdl
