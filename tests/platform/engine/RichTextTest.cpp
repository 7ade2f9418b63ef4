/*
 * Feeds literal strings to ParseRichText and StripRichText and compares the outcome with
 * hand-written expectations. Parsing yields a list of runs, each a piece of text with an optional
 * colour and an optional size, and the helper functions build such runs for the table. The table
 * has the strings that must be understood first, then those whose tags must stay visible as plain
 * text.
 */
#include "platform/engine/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
// Lets failures show the runs rather than their bytes.
void PrintTo(const TextRun& run, std::ostream* out) {
    *out << "{\"" << run.text << "\"";
    // Only properties that are set get printed, so a failure shows the difference between no
    // colour and a colour whose channels are all zero.
    if (run.color) {
        *out << " rgba(" << run.color->r << "," << run.color->g << "," << run.color->b << "," << run.color->a
             << ")";
    }
    if (run.size) {
        *out << " size " << *run.size;
    }
    *out << "}";
}
}  // namespace engine

namespace {

using engine::Color;
using engine::ParseRichText;
using engine::StripRichText;
using engine::TextRun;
using Runs = std::vector<TextRun>;

// The colour names used in the tags must resolve to exactly these values, since runs are compared
// for equality.
constexpr Color RED = Color::FromRgba8(255, 0, 0);
constexpr Color BLUE = Color::FromRgba8(0, 0, 255);
constexpr Color YELLOW = Color::FromRgba8(255, 255, 0);

TextRun Plain(std::string text) {
    return {std::move(text), std::nullopt, std::nullopt};
}
TextRun Colored(std::string text, Color color) {
    return {std::move(text), color, std::nullopt};
}
TextRun Sized(std::string text, int size) {
    return {std::move(text), std::nullopt, size};
}

struct Case {
    const char* text;
    Runs expected;
};

class RichTextTest : public ::testing::TestWithParam<Case> {};

// Equality covers the number of runs too, so neighbours of the same style must be merged: two size
// 20 tags around a and b give one run "ab".
TEST_P(RichTextTest, ParsesIntoStyledRuns) {
    EXPECT_EQ(ParseRichText(GetParam().text), GetParam().expected) << GetParam().text;
}

// An inner tag overrides only its own property, so +10 is yellow and still 30 in size, and c is
// red again once blue closes. An eight-digit colour ends in alpha, where hex 80 is 128. With
// crossed tags, </color> meets an open size tag and stays as text, </size> then closes normally,
// and the colour tag, never closed, is shown as well.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextTest,
    ::testing::Values(
        Case{"plain words", {Plain("plain words")}},  //
        Case{"", {}}, Case{"<color=red>Hot</color> deal", {Colored("Hot", RED), Plain(" deal")}},
        Case{"<color=#45912F>K</color>", {Colored("K", Color::FromRgba8(0x45, 0x91, 0x2F))}},
        Case{"<color=#abcdef>k</color>", {Colored("k", Color::FromRgba8(0xAB, 0xCD, 0xEF))}},
        Case{"<color=#FF000080>half</color>", {Colored("half", Color::FromRgba8(255, 0, 0, 128))}},
        Case{"<color=\"red\">quoted</color>", {Colored("quoted", RED)}},
        Case{"<size=50>big</size>", {Sized("big", 50)}},
        Case{"<size=30><color=yellow>+10</color> gold</size>", {{"+10", YELLOW, 30}, Sized(" gold", 30)}},
        Case{"<color=red>a<color=blue>b</color>c</color>",
             {Colored("a", RED), Colored("b", BLUE), Colored("c", RED)}},
        Case{"<size=20>a</size><size=20>b</size>", {Sized("ab", 20)}}, Case{"<color=red></color>", {}},
        Case{"<color=red>골드</color> 획득!", {Colored("골드", RED), Plain(" 획득!")}},
        // Anything that is not a known, well-formed, properly nested tag shows as it was written.
        Case{"<b>bold</b>", {Plain("<b>bold</b>")}},
        Case{"<color=red>never closed", {Plain("<color=red>never closed")}},
        Case{"closed</color> only", {Plain("closed</color> only")}},
        Case{"<color=red><size=5>a</color></size>", {Plain("<color=red>"), Sized("a</color>", 5)}},
        Case{"<size=9><color=red>x</size>", {Plain("<size=9><color=red>x</size>")}},
        Case{"<color=reddish>x</color>", {Plain("<color=reddish>x</color>")}},
        Case{"<color=#GG0000>x</color>", {Plain("<color=#GG0000>x</color>")}},
        Case{"<color=#F00>x</color>", {Plain("<color=#F00>x</color>")}},
        Case{"<size=abc>x</size>", {Plain("<size=abc>x</size>")}},
        Case{"<size=0>x</size>", {Plain("<size=0>x</size>")}},
        Case{"<size=-3>x</size>", {Plain("<size=-3>x</size>")}}, Case{"a < b > c", {Plain("a < b > c")}},
        Case{"<<color=red>x</color>", {Plain("<"), Colored("x", RED)}},
        Case{"<color=red>x</color", {Plain("<color=red>x</color")}}));

// A tag pair that would style a run disappears, while an unknown or unclosed tag stays in the
// result, just as it does when parsing.
TEST(StripRichTextTest, RemovesOnlyTheTagsItUnderstands) {
    const std::pair<const char*, const char*> cases[] = {
        {"<color=red>Hot</color> <b>deal</b>", "Hot <b>deal</b>"},
        {"<size=40><color=#FFFFFF>1.5</color>만</size>", "1.5만"},
        {"<color=red>open", "<color=red>open"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(StripRichText(text), expected) << text;
    }
}

}  // namespace
