#include "platform/engine/DevLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(DevLogTest, EverySinkGetsEveryLineAndErrorsAreMarked) {
    engine::DevLog log;
    log.Write("before any sink");
    std::vector<std::string> first, second;
    log.AddSink([&](std::string_view line) { first.emplace_back(line); });
    log.Write("auto saved!");
    log.AddSink([&](std::string_view line) { second.emplace_back(line); });
    log.Error("no template at 'x'");
    log.Write("골드 저장");
    EXPECT_EQ(first, (std::vector<std::string>{"auto saved!", "ERROR: no template at 'x'", "골드 저장"}));
    EXPECT_EQ(second, (std::vector<std::string>{"ERROR: no template at 'x'", "골드 저장"}));
}

}  // namespace
