/*
 * Checks how LayOutText breaks styled runs into lines and where it places the pieces. A run is
 * given as text, an optional colour and a pixel size. FixedMeasure stands in for real fonts, so
 * every expected width, top and height can be worked out by hand from character counts. A wrap
 * width of 0 leaves lines unwrapped, so they break at newlines alone.
 */
#include "platform/sdl/TextLayout.h"

#include <gtest/gtest.h>

namespace {

using sdl::LayOutText;
using sdl::StyledRun;
using sdl::TextBlock;

// Every character is as wide as its size; ascent is 0.8 and line spacing 1.25 of the size.
class FixedMeasure final : public sdl::TextMeasure {
public:
    float Width(std::string_view text, int pixelSize) const override {
        // Counts UTF-8 code points by skipping continuation bytes (10xxxxxx). "산타" is six bytes
        // but two characters, so it is 20 wide at size 10.
        int codepoints = 0;
        for (char c : text) {
            codepoints += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
        }
        return static_cast<float>(codepoints * pixelSize);
    }
    sdl::LineMetrics Metrics(int pixelSize) const override {
        return {0.8f * static_cast<float>(pixelSize), 1.25f * static_cast<float>(pixelSize)};
    }
};

// Joins the pieces of each line, dropping style and position, so wrapping can be compared as plain
// text. A line without pieces still yields an empty string, which keeps blank lines in the count.
std::vector<std::string> LineTexts(const TextBlock& block) {
    std::vector<std::string> lines;
    for (const auto& line : block.lines) {
        std::string text;
        for (const auto& piece : line.pieces) {
            text += piece.text;
        }
        lines.push_back(text);
    }
    return lines;
}

const FixedMeasure MEASURE;

TEST(TextLayoutTest, BreaksLinesAndWrapsWords) {
    struct Case {
        std::string text;
        float wrapWidth;
        std::vector<std::string> lines;
    };
    // At size 10 each character is 10 wide. "Merry Christmas" needs 150 and "Christmas to" 120, so
    // both break at 100, while "to all" needs 60. A line exactly at the limit fits: "one two" is
    // 70. A newline at the end opens one more, empty line.
    const Case cases[] = {
        {"Merry Christmas", 0, {"Merry Christmas"}},
        {"Merry\nChristmas", 0, {"Merry", "Christmas"}},
        {"Ho\n", 0, {"Ho", ""}},
        {"a\n\nb", 0, {"a", "", "b"}},
        {"Merry Christmas to all", 100, {"Merry", "Christmas", "to all"}},
        {"one two", 70, {"one two"}},  // the space after the last word does not count
        {"abcdefghijkl", 50, {"abcde", "fghij", "kl"}},
        {"산타산타산타", 40, {"산타산타", "산타"}},  // broken between characters, never inside one
        {"x", 5, {"x"}},                             // narrower than one character: still one per line
    };
    for (const Case& c : cases) {
        const TextBlock block = LayOutText({{c.text, std::nullopt, 10}}, c.wrapWidth, MEASURE);
        EXPECT_EQ(LineTexts(block), c.lines) << c.text << " @ " << c.wrapWidth;
    }
}

TEST(TextLayoutTest, RunsSitSideBySideWithTheirOwnStyle) {
    const engine::Color red{1, 0, 0, 1};
    const TextBlock block =
        LayOutText({{"Gold ", std::nullopt, 10}, {"100", red, 20}, {" x2", std::nullopt, 10}}, 0, MEASURE);
    ASSERT_EQ(block.lines.size(), 1u);
    const auto& pieces = block.lines[0].pieces;
    ASSERT_EQ(pieces.size(), 3u);
    // Each piece starts where the one before ends, spaces included: "Gold " takes 5 × 10 = 50,
    // "100" takes 3 × 20 = 60, and " x2" adds 30 for a total of 140.
    EXPECT_FLOAT_EQ(pieces[0].x, 0);
    EXPECT_FLOAT_EQ(pieces[1].x, 50);
    EXPECT_FLOAT_EQ(pieces[2].x, 110);
    EXPECT_EQ(pieces[1].color, red);
    EXPECT_EQ(pieces[1].pixelSize, 20);
    EXPECT_FALSE(pieces[2].color.has_value());
    // The line is as tall as its largest run, and its baseline sits below that run's ascent.
    EXPECT_FLOAT_EQ(block.lines[0].height, 25);
    EXPECT_FLOAT_EQ(block.lines[0].ascent, 16);
    EXPECT_FLOAT_EQ(block.width, 140);
}

TEST(TextLayoutTest, WrapsAcrossRunsAndKeepsEachRunsStyle) {
    const engine::Color red{1, 0, 0, 1};
    const TextBlock block = LayOutText({{"aaa ", std::nullopt, 10}, {"bbb ccc", red, 10}}, 75, MEASURE);
    // "aaa bbb" is 70 wide and fits in 75 although it spans two runs; adding " ccc" would make
    // 110. The break falls inside the red run, so the second line must still carry its colour.
    EXPECT_EQ(LineTexts(block), (std::vector<std::string>{"aaa bbb", "ccc"}));
    ASSERT_EQ(block.lines[1].pieces.size(), 1u);
    EXPECT_EQ(block.lines[1].pieces[0].color, red);
    EXPECT_FLOAT_EQ(block.lines[1].top, 12.5f);
    EXPECT_FLOAT_EQ(block.height, 25);
}

TEST(TextLayoutTest, LineWidthsLeaveOutTrailingSpacesForAlignment) {
    const TextBlock block = LayOutText({{"Ho   \nHo ho", std::nullopt, 10}}, 0, MEASURE);
    ASSERT_EQ(block.lines.size(), 2u);
    // "Ho   " would be 50 wide with its spaces, but counts as 20. The space inside "Ho ho" stays,
    // giving 50, and the block is as wide as its widest line.
    EXPECT_FLOAT_EQ(block.lines[0].width, 20);
    EXPECT_FLOAT_EQ(block.lines[1].width, 50);
    EXPECT_FLOAT_EQ(block.width, 50);
}

TEST(TextLayoutTest, EmptyLinesKeepTheHeightOfTheirText) {
    const TextBlock block = LayOutText({{"a\n\nb", std::nullopt, 20}}, 0, MEASURE);
    ASSERT_EQ(block.lines.size(), 3u);
    // The blank line has no characters to measure, yet takes 1.25 × 20 = 25 from the run's size.
    // That puts "b" at 50, not 25, and makes the block 3 × 25 = 75 high.
    EXPECT_FLOAT_EQ(block.lines[1].height, 25);
    EXPECT_FLOAT_EQ(block.lines[2].top, 50);
    EXPECT_FLOAT_EQ(block.height, 75);
}

}  // namespace
