#include "platform/engine/Text.h"

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "platform/engine/RectTransform.h"

namespace {

using engine::Text;
using engine::TextRun;
using Runs = std::vector<TextRun>;

class TextTest : public enginetest::EngineTest {
protected:
    Text* text = Create("label")->AddComponent<Text>();
};

TEST_F(TextTest, RunsAndRevisionFollowTheText) {
    text->SetText("<color=red>A</color>");
    const uint64_t revision = text->Revision();
    ASSERT_EQ(text->Runs().size(), 1u);
    EXPECT_EQ(text->Runs()[0].text, "A");

    text->SetText("<color=red>A</color>");
    EXPECT_EQ(text->Revision(), revision);  // an unchanged text keeps the renderer's texture

    text->SetText("B <size=10>c</size>");
    EXPECT_NE(text->Revision(), revision);
    EXPECT_EQ(text->Runs(), (Runs{{"B ", std::nullopt, std::nullopt}, {"c", std::nullopt, 10}}));
}

TEST_F(TextTest, WithoutRichTextTheTagsAreShownAsTheyStand) {
    text->SetText("<color=red>A</color>");
    ASSERT_EQ(text->Runs().size(), 1u);
    const uint64_t revision = text->Revision();

    text->richText = false;
    EXPECT_EQ(text->Runs(), (Runs{{"<color=red>A</color>", std::nullopt, std::nullopt}}));
    EXPECT_NE(text->Revision(), revision);
    text->richText = true;
    EXPECT_EQ(text->Runs(), (Runs{{"A", engine::Color::FromRgba8(255, 0, 0), std::nullopt}}));
}

}  // namespace

// Best fit of a read-out: a box 200 wide holds one line of "8" digits (0.68 of the size each) at 40 up to
// 7 digits; longer values shrink on their line, never wrapping though the box is tall enough for two
// lines, down to the minimum, and a short value takes the full size again.
TEST_F(TextTest, BestFitShrinksALongValueOnItsLineAndGrowsBackForAShortOne) {
    auto* rect = text->Owner().AddComponent<engine::RectTransform>();
    rect->sizeDelta = {200.0f, 60.0f};
    text->fontSize = 40;
    text->EnableBestFit(16, false);
    struct Case {
        const char* value;
        int size;
    };
    const Case cases[] = {
        {"8888888", 40},                           // 7 × 0.68 × 40 = 190.4: fits
        {"88888888", 36},                          // 8 × 0.68 × 37 = 201.3 is too wide, 36 gives 195.8
        {"8888888888888888", 18},                  // 16 × 0.68 × 18 = 195.8
        {"88888888888888888888888888888888", 16},  // too long even at the minimum: the minimum
        {"88", 40},
    };
    for (const Case& c : cases) {
        text->SetText(c.value);
        EXPECT_EQ(text->fontSize, c.size) << c.value;
    }
}

TEST_F(TextTest, BestFitCountsTheLinesAWrappedTextTakes) {
    auto* rect = text->Owner().AddComponent<engine::RectTransform>();
    rect->sizeDelta = {200.0f, 100.0f};
    text->fontSize = 40;
    text->EnableBestFit(10, true);
    // Two words of four digits (2.72 sizes each, a space 0.36) are 5.8 sizes side by side: at 40 they
    // wrap into two lines of 48 each, 96 in all, which the box holds.
    text->SetText("8888 8888");
    EXPECT_EQ(text->fontSize, 40);
    // Three words take three lines, 144, at 40; at 34 two of them share a line again: 81.6 in two lines.
    text->SetText("8888 8888 8888");
    EXPECT_EQ(text->fontSize, 34);
}
