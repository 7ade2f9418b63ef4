// The headless recorders keep the latest entries only, so a day-long scripted run stays flat in memory,
// while the counts tests ask for stay exact.
#include <gtest/gtest.h>

#include <string>

#include "platform/headless/AnalyticsRecorder.h"
#include "platform/headless/AudioRecorder.h"
#include "platform/headless/LogRecorder.h"
#include "platform/headless/RecentWindow.h"

namespace {

// The loops below are sized from this value, so they overfill the window whatever it is. The
// recorder tests rely on the recorders using the same limit.
constexpr size_t KEEP = headless::RecentWindow<int>::KEEP;

TEST(RecentWindowTest, KeepsTheLatestEntriesInOrderAndCountsEveryOne) {
    headless::RecentWindow<int> window;
    for (int i = 0; i < static_cast<int>(5 * KEEP + 7); ++i) {
        window.Add(i);
        // The window may grow to twice KEEP before old entries go, so the tests bound its size
        // from both sides and do not expect an exact one.
        ASSERT_LE(window.Items().size(), 2 * KEEP) << i;
    }
    const std::vector<int>& items = window.Items();
    ASSERT_GE(items.size(), KEEP);
    EXPECT_EQ(items.back(), static_cast<int>(5 * KEEP + 6));
    // The entries were added as consecutive numbers, so steps of exactly 1 up to the known last
    // value prove that only the oldest were dropped.
    for (size_t i = 1; i < items.size(); ++i) {
        ASSERT_EQ(items[i], items[i - 1] + 1) << "no entry lost inside the window";
    }
    EXPECT_EQ(window.Total(), 5 * KEEP + 7);
    window.Clear();
    EXPECT_TRUE(window.Items().empty());
    EXPECT_EQ(window.Total(), 0u);
}

TEST(RecordersTest, SoundCountsStayExactBeyondTheWindow) {
    headless::AudioRecorder audio;
    for (size_t i = 0; i < 3 * KEEP; ++i) {
        // Indices 0, 3, 6 and so on are coins, which makes KEEP coins and 2 * KEEP touches. That
        // is more than the window holds, so the counts cannot come from the kept entries.
        audio.PlayOneShot(1, i % 3 == 0 ? "coin" : "touch", 1.0f, 1.0f);
    }
    audio.Play(2, "music0", 0.5f, 1.0f, true);
    EXPECT_LE(audio.Sounds().size(), 2 * KEEP);
    EXPECT_EQ(audio.CountOf("coin"), static_cast<int>(KEEP));
    EXPECT_EQ(audio.CountOf("touch"), static_cast<int>(2 * KEEP));
    EXPECT_EQ(audio.CountOf("music0"), 1);
    EXPECT_EQ(audio.Sounds().back().clip, "music0");
    EXPECT_TRUE(audio.Sounds().back().loop);
    // Clearing must reset the counts as well as the kept sounds.
    audio.Clear();
    EXPECT_EQ(audio.CountOf("coin"), 0);
}

TEST(RecordersTest, LogAndAnalyticsKeepTheirLatestEntries) {
    headless::LogRecorder log;
    headless::AnalyticsRecorder analytics;
    // One entry more than the window may hold, so at least the oldest has to go. The last index is
    // 2 * KEEP.
    for (size_t i = 0; i < 2 * KEEP + 1; ++i) {
        log.Record("auto saved! " + std::to_string(i));
        analytics.SendEvent("Ads_Android_" + std::to_string(i));
    }
    EXPECT_LE(log.Lines().size(), 2 * KEEP);
    EXPECT_EQ(log.Lines().back(), "auto saved! " + std::to_string(2 * KEEP));
    EXPECT_TRUE(log.Contains("auto saved! " + std::to_string(2 * KEEP - 1)));
    EXPECT_EQ(analytics.Events().back(), "Ads_Android_" + std::to_string(2 * KEEP));
    // The total includes the entries that were dropped.
    EXPECT_EQ(analytics.TotalEvents(), 2 * KEEP + 1);
}

}  // namespace
