/*
 * Checks that analytics events end up as JSON lines in a local file. A fixed clock supplies the
 * time, so the text of a line can be compared exactly. Events are sent through two objects in turn
 * on the same file, and a last test sends one to a path that cannot be opened.
 */
#include "platform/services/FileAnalytics.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TempDir.h"

namespace {

class FixedClock final : public engine::DeviceClock {
public:
    std::chrono::system_clock::time_point Now() const override { return now; }
    // Not zero on purpose: a stamp in local time would read 08:05:09 on December 25 instead of
    // 23:05:09 on the 24th.
    std::chrono::seconds UtcOffset() const override { return std::chrono::hours{9}; }

    std::chrono::system_clock::time_point now;
};

std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(FileAnalytics, AppendsOneJsonLinePerEventStampedInUtc) {
    TempDir dir;
    FixedClock clock;
    clock.now = std::chrono::sys_days{std::chrono::year{2026} / 12 / 24} + std::chrono::hours{23} +
                std::chrono::minutes{5} + std::chrono::seconds{9} + std::chrono::milliseconds{700};
    const auto file = dir.Path() / services::FileAnalytics::FILE_NAME;
    {
        // The scope ends the first object, so the second must append to the existing file.
        services::FileAnalytics analytics(file, clock);
        analytics.SendEvent("Tutorial_Clear_Android");
    }
    services::FileAnalytics again(file, clock);
    // The quotes and the newline must be escaped, or this event would break its line in two.
    again.SendEvent("Asset_Purchase_Deer_0 \"quoted\"\n");

    const std::vector<std::string> lines = Lines(file);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], R"({"time":"2026-12-24T23:05:09Z","event":"Tutorial_Clear_Android"})");
    EXPECT_EQ(nlohmann::json::parse(lines[1])["event"], "Asset_Purchase_Deer_0 \"quoted\"\n");
}

TEST(FileAnalytics, AFailedWriteIsLoggedAndDoesNotThrow) {
    TempDir dir;
    FixedClock clock;
    std::vector<std::string> log;
    services::FileAnalytics analytics(dir.Path() / "missing-dir" / "a.jsonl", clock,
                                      [&](const std::string& line) { log.push_back(line); });
    analytics.SendEvent("Ads_Android_AutoClick");
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("Ads_Android_AutoClick"), std::string::npos) << log[0];
}

}  // namespace
