/*
 * Checks the Util helpers that wrap text in colour and size tags, one table row per call.
 */
#include "core/Util.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(UtilTest, WrapsTextInRichTextTags) {
    struct Case {
        std::string actual;
        std::string expected;
    };
    // With both tags the size goes outside and the colour inside. Empty text, a negative size and
    // text that already holds tags are wrapped as they are.
    const std::vector<Case> cases{
        {Util::GetColorStr("red", "12"), "<color=red>12</color>"},
        {Util::GetColorStr("#45912F", ""), "<color=#45912F></color>"},
        {Util::GetFormatSizeStr(40, "Lv 3"), "<size=40>Lv 3</size>"},
        {Util::GetFormatSizeStr(-2, "x"), "<size=-2>x</size>"},
        {Util::GetFormatColorSizeStr(44, "red", "1,234"), "<size=44><color=red>1,234</color></size>"},
        {Util::GetFormatColorSizeStr(30, "yellow", "<color=blue>5</color>"),
         "<size=30><color=yellow><color=blue>5</color></color></size>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual, c.expected);
    }
}

}  // namespace
