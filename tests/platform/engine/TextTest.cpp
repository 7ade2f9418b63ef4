#include "platform/engine/Text.h"

#include <gtest/gtest.h>

#include "EngineTestSupport.h"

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
