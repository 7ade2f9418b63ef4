#include "platform/store/AsidePath.h"

#include <gtest/gtest.h>

#include <array>

#include "StoreTestSupport.h"

namespace store {
namespace {

constexpr std::array<std::string_view, 1> SUFFIXES{"-wal"};

std::time_t LocalTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    return std::mktime(&local);
}

TEST(AsidePathTest, NamesTheFileAfterTheLocalTimeAndNeverReusesAName) {
    test::TempDir dir;
    const std::filesystem::path file = dir / "prefs.sqlite3";
    const std::time_t when = LocalTime(2026, 12, 23, 6, 42, 0);
    const std::string stamp = "prefs.sqlite3.broken-20261223-064200";

    struct Case {
        const char* taken;  // a file that already exists before the name is chosen
        const char* expected;
    };
    const Case cases[] = {
        {nullptr, ""},
        {"", "-2"},        // the plain name is taken
        {"-2-wal", "-3"},  // a companion of the second name is taken
        {"-4", "-3"},      // a later name being taken does not matter
    };
    for (const Case& c : cases) {
        if (c.taken != nullptr) {
            test::WriteBytes(dir / (stamp + c.taken), "old");
        }
        EXPECT_EQ(AsidePath::Choose(file, when, SUFFIXES), dir / (stamp + c.expected))
            << "after taking " << (c.taken == nullptr ? "nothing" : stamp + c.taken);
    }
}

}  // namespace
}  // namespace store
