// Frame statistics and the interactive loop's frame times.
#include <gtest/gtest.h>

#include "platform/sdl/FramePacing.h"
#include "platform/sdl/FrameStats.h"

namespace {

TEST(FrameStatsTest, MedianAndNearestRankP99) {
    struct Case {
        std::vector<double> samples;
        double median;
        double p99;
    };
    std::vector<double> hundred;
    for (int i = 100; i >= 1; --i) {
        hundred.push_back(i);
    }
    std::vector<double> twoHundred = hundred;
    twoHundred.insert(twoHundred.end(), hundred.begin(), hundred.end());
    twoHundred.push_back(1000.0);  // one stall among 201 frames
    const Case cases[] = {
        {{3.0, 1.0, 2.0}, 2.0, 3.0},
        {{4.0, 1.0, 3.0, 2.0}, 2.5, 4.0},
        {hundred, 50.5, 99.0},
        {twoHundred, 51.0, 100.0},
        {{}, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        sdl::FrameStats stats;
        for (double s : c.samples) {
            stats.Add(s);
        }
        EXPECT_DOUBLE_EQ(stats.Median(), c.median) << c.samples.size();
        EXPECT_DOUBLE_EQ(stats.Percentile99(), c.p99) << c.samples.size();
    }
}

TEST(FrameStatsTest, SummaryLine) {
    sdl::FrameStats stats;
    stats.Add(40.0, {30.0, 400.0, 3.0e6});  // the first frame, which is left out of the longest
    stats.Add(1.25, {20.0, 300.0, 2.0e6});
    stats.Add(2.0, {21.0, 301.0, 2.1e6});
    stats.Add(16.6666, {22.0, 303.0, 2.2e6});
    EXPECT_EQ(stats.Summary(),
              "frame-stats: 4 frames, median 9.333 ms, p99 40.000 ms, longest after the first 16.667 ms\n"
              "frame-stats: 23.2 draw calls a frame, 326 quads a frame, 2.33 Mpx covered a frame");
}

TEST(FrameStatsTest, SummaryNamesTheStallsAfterTheFirstFrameByNumber) {
    sdl::FrameStats stats;
    stats.Add(500.0);  // the first frame is no stall
    for (int i = 0; i < 40; ++i) {
        stats.Add(i % 2 == 0 ? 1.0 : 33.5);  // frames 3, 5, 7, ... stall
    }
    const std::string summary = stats.Summary();
    const std::string listed = summary.substr(summary.find('\n') + 1);
    EXPECT_EQ(listed.rfind("frame-stats: 20 over 33 ms: #3 33.5 ms #5 33.5 ms", 0), 0u) << summary;
    EXPECT_EQ(listed.find(" #1 "), std::string::npos) << "the first frame is left out";
    // Only the first few are named; the count says how many there were.
    EXPECT_NE(listed.find("#33 33.5 ms"), std::string::npos) << summary;
    EXPECT_EQ(listed.find("#35 "), std::string::npos) << summary;
}

// The frames after the last one that made pictures are summarised on their own: the same scene drawn
// again, comparable with a program that made its textures before it started timing.
TEST(FrameStatsTest, TheSettledFramesFollowTheLastFrameThatMadePictures) {
    sdl::FrameStats stats;
    for (int i = 0; i < 10; ++i) {
        stats.Add(20.0);
        if (i == 3 || i == 7) {
            stats.MarkMakingPictures();
        }
    }
    stats.Add(1.0, {10.0, 100.0, 1.0e6});
    stats.Add(3.0, {10.0, 100.0, 1.0e6});
    stats.Add(2.0, {10.0, 100.0, 1.0e6});
    EXPECT_EQ(stats.SettledCount(), 5u);
    EXPECT_DOUBLE_EQ(stats.SettledMedian(), 3.0);  // 20, 20, 1, 3, 2
    EXPECT_DOUBLE_EQ(stats.SettledPercentile99(), 20.0);
    // The draws of the settled frames alone: two frames that drew nothing, three that drew the same.
    EXPECT_NE(
        stats.Summary().find("\nframe-stats: settled from frame #9: 5 frames, median 3.000 ms, p99 20.000 "
                             "ms, 6.0 draw calls, 60 quads, 0.60 Mpx covered a frame"),
        std::string::npos)
        << stats.Summary();

    // Still making pictures in the last frame: nothing settled to report.
    stats.MarkMakingPictures();
    EXPECT_EQ(stats.SettledCount(), 0u);
    EXPECT_EQ(stats.Summary().find("settled"), std::string::npos) << stats.Summary();

    // Never made a picture: the whole run is the settled scene and is not repeated.
    sdl::FrameStats plain;
    plain.Add(1.0);
    EXPECT_EQ(plain.Summary().find("settled"), std::string::npos);
}

TEST(FramePacingTest, StallsAreClampedAndTimeNeverRunsBack) {
    const std::pair<double, double> cases[] = {
        {1.0 / 60.0, 1.0 / 60.0}, {0.05, 0.05}, {0.1, 0.1}, {3.0, 0.1}, {0.0, 0.0}, {-0.2, 0.0},
    };
    for (const auto& [elapsed, expected] : cases) {
        EXPECT_DOUBLE_EQ(sdl::ClampFrameTime(elapsed), expected) << elapsed;
    }
}

TEST(FramePacingTest, FrameRateIsCappedAtSixty) {
    const std::pair<int, double> cases[] = {
        {-1, 1.0 / 60.0}, {0, 1.0 / 60.0}, {30, 1.0 / 30.0}, {60, 1.0 / 60.0}, {144, 1.0 / 60.0},
    };
    for (const auto& [target, period] : cases) {
        EXPECT_DOUBLE_EQ(sdl::FramePeriod(target), period) << target;
    }
}

TEST(FramePacingTest, AnIdleWindowDrawsTenFramesASecondAndInputBringsBackEveryFrame) {
    // Sixty frames a second: a minute of play, then a minute alone, then one click.
    int drawnPlaying = 0;
    int drawnIdle = 0;
    double sinceDrawn = 0.0;
    double sinceInput = 0.0;
    for (int frame = 0; frame < 7200; ++frame) {
        const double t = frame / 60.0;
        sinceInput = t < 60.0 ? 0.0 : t - 60.0;
        sinceDrawn += 1.0 / 60.0;
        if (sdl::ShouldDraw(sinceInput, sinceDrawn)) {
            (sinceInput < sdl::IDLE_AFTER_SECONDS ? drawnPlaying : drawnIdle) += 1;
            sinceDrawn = 0.0;
        }
    }
    EXPECT_EQ(drawnPlaying, 3600 + 300);
    EXPECT_EQ(drawnIdle, (60 - 5) * sdl::IDLE_FRAME_RATE);
    EXPECT_TRUE(sdl::ShouldDraw(0.0, 1.0 / 60.0));  // the click: drawn at once
}

}  // namespace
