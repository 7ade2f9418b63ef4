// Per-frame cost of logic and drawing, summarised at exit for --frame-stats.
#pragma once

#include <string>
#include <vector>

namespace sdl {

// What one frame handed the renderer.
struct FrameDraws {
    double calls = 0.0;
    double quads = 0.0;
    double pixels = 0.0;  // screen pixels covered, each piece counted by its part on the screen
};

class FrameStats {
public:
    // A frame but the first longer than this is a visible stall at 30 frames a second; the summary lists
    // the first few by their number, so a run can tell its set-up frames from its play.
    static constexpr double LONG_FRAME_MS = 33.0;
    static constexpr size_t LONG_FRAMES_LISTED = 16;

    void Add(double milliseconds, FrameDraws draws = {});
    // The frame just added still made pictures (first sight of a sprite, a new size): the frames that
    // follow the last such frame are the settled scene, the same work every frame.
    void MarkMakingPictures() { _settledFrom = _samples.size(); }
    size_t Count() const { return _samples.size(); }
    double Median() const;
    // The longest frame but the first, which also pays for what is made once (fonts, the first
    // textures).
    double LongestAfterFirst() const { return _longestAfterFirst; }
    // The nearest-rank 99th percentile: 99 % of the frames took at most this long.
    double Percentile99() const;
    // The same figures for the frames after the last that made pictures; 0 when there are none.
    size_t SettledCount() const { return _samples.size() - _settledFrom; }
    double SettledMedian() const;
    double SettledPercentile99() const;
    // The draws of an average frame, of the whole run and of the settled frames.
    FrameDraws AverageDraws() const { return AverageOf(0); }
    FrameDraws SettledAverageDraws() const { return AverageOf(_settledFrom); }
    // "frame-stats: N frames, median X.XXX ms, p99 Y.YYY ms, longest after the first Z.ZZZ ms"; a line
    // "frame-stats: settled from frame #K: M frames, median X.XXX ms, p99 Y.YYY ms, C draw calls, Q
    // quads, P Mpx covered a frame" when pictures were made before the end; "frame-stats: over 33 ms: #N
    // X.X ms, ..." (frames counted from 1) when there are any; and "frame-stats: C draw calls a frame, Q
    // quads a frame, P Mpx covered a frame" for the whole run.
    std::string Summary() const;

private:
    static double MedianOf(std::vector<double> samples);
    static double Percentile99Of(std::vector<double> samples);
    std::vector<double> Settled() const;
    FrameDraws AverageOf(size_t firstFrame) const;

    struct LongFrame {
        size_t number = 0;
        double milliseconds = 0.0;
    };

    std::vector<double> _samples;
    std::vector<FrameDraws> _draws;
    std::vector<LongFrame> _longFrames;
    size_t _longFrameCount = 0;
    double _longestAfterFirst = 0.0;
    size_t _settledFrom = 0;
};

}  // namespace sdl
