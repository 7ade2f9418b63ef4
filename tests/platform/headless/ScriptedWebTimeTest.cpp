/*
 * Checks a web time service whose answers a script decides. A request is queued and its callback
 * runs in the next frame of the host, so the tests ask, run a frame and then look. The service
 * follows the device clock until it is given a time of its own, which then runs on with the
 * frames; a shift applies in both modes. The script can also choose a failure, and a request can
 * be cancelled before its frame.
 */
#include "platform/headless/ScriptedWebTime.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/ClockText.h"
#include "platform/headless/HeadlessHost.h"

namespace {

using services::eWebTimeResult;
using services::WebTimeAnswer;

// The device clock starts at 2026/12/01 09:00:00 local time, nine hours ahead of UTC.
class ScriptedWebTimeTest : public ::testing::Test {
protected:
    // Static because the initialiser of host calls it while the fixture is still being built.
    static headless::HeadlessOptions Options() {
        headless::HeadlessOptions options;
        options.utcOffset = std::chrono::hours{9};
        return options;
    }

    // Asks for the time and runs one frame, which delivers the answer.
    std::optional<WebTimeAnswer> Ask() {
        // Stays empty if the frame brings no answer, which lets a test tell silence from a failed
        // answer.
        std::optional<WebTimeAnswer> answer;
        webTime().RequestTime([&](const WebTimeAnswer& a) { answer = a; });
        EXPECT_FALSE(answer) << "never answered inside the request";
        host.RunFrames(1);
        return answer;
    }

    // The answer as the device's local time.
    std::string LocalText(const WebTimeAnswer& answer) {
        return engine::FormatClockText(answer.utc + host.Clock().UtcOffset());
    }

    headless::ScriptedWebTime& webTime() { return host.WebTime(); }

    headless::HeadlessHost host{Options()};
};

TEST_F(ScriptedWebTimeTest, ByDefaultReportsTheDeviceClockInTheNextFrame) {
    const auto answer = Ask();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->result, eWebTimeResult::Ok);
    // The frame that delivers the answer also adds 1/60 s, which does not show in a text of whole
    // seconds.
    EXPECT_EQ(LocalText(*answer), "2026/12/01 09:00:00");
    // 09:00 local less the nine hours of offset is midnight UTC on the same day.
    EXPECT_EQ(engine::FormatClockText(answer->utc), "2026/12/01 00:00:00");

    // Following the device clock, it moves with it, a shift included.
    ASSERT_TRUE(host.Clock().SetLocalTime("2027/03/04 05:06:07"));
    webTime().Shift(-3600.0);
    // The shift takes an hour off the new device time: 05:06:07 becomes 04:06:07.
    EXPECT_EQ(LocalText(*Ask()), "2027/03/04 04:06:07");
    EXPECT_EQ(webTime().RequestCount(), 2);
}

TEST_F(ScriptedWebTimeTest, ASetTimeRunsWithTheFramesButNotWithTheDeviceClock) {
    ASSERT_TRUE(webTime().SetLocalTime("2026/12/24 23:59:59"));
    // A refused text must leave the time set above in place; the check after the 60 frames depends
    // on it.
    EXPECT_FALSE(webTime().SetLocalTime("2026/12/24 24:00:00"));
    host.RunFrames(60);
    host.Clock().Advance(-5.0 * 365 * 86400);  // the player sets the phone back by years
    // 23:59:59 plus 60 frames of 1/60 s is midnight. The years taken off the device clock must not
    // show here.
    EXPECT_EQ(LocalText(*Ask()), "2026/12/25 00:00:00");
    webTime().Shift(90.0);
    EXPECT_EQ(LocalText(*Ask()), "2026/12/25 00:01:30");
}

TEST_F(ScriptedWebTimeTest, AnswersTheWayTheScriptSays) {
    // Ok comes last, to show that an earlier failure does not stick.
    for (const eWebTimeResult kind : {eWebTimeResult::ConnectionError, eWebTimeResult::NoDate,
                                      eWebTimeResult::BadDate, eWebTimeResult::Ok}) {
        webTime().SetAnswer(kind);
        const auto answer = Ask();
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->result, kind);
        if (kind != eWebTimeResult::Ok) {
            // A default sys_seconds is the start of 1970 and stands for no time, so callers have
            // to look at the result before using utc.
            EXPECT_EQ(answer->utc, std::chrono::sys_seconds{}) << "no time without a good date";
        }
    }
}

TEST_F(ScriptedWebTimeTest, ACancelledRequestIsNeverAnsweredAndOthersStillAre) {
    std::vector<int> answered;
    const auto first = webTime().RequestTime([&](const WebTimeAnswer&) { answered.push_back(1); });
    webTime().RequestTime([&](const WebTimeAnswer&) { answered.push_back(2); });
    webTime().Cancel(first);
    // An id that was never handed out is ignored and must not disturb the request still waiting.
    webTime().Cancel(9999);
    // One frame would deliver the answer; the further two would expose a late one for the
    // cancelled request.
    host.RunFrames(3);
    EXPECT_EQ(answered, (std::vector<int>{2}));
}

TEST(ScriptedWebTime, AnswersStillQueuedWhenTheHostGoesAreDropped) {
    bool answered = false;
    {
        // The host ends with its scope before any frame runs. The flag is declared outside, so it
        // can still be read after the host is gone.
        headless::HeadlessHost host;
        host.WebTime().RequestTime([&](const WebTimeAnswer&) { answered = true; });
    }
    EXPECT_FALSE(answered);
}

}  // namespace
