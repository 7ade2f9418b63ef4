/*
 * Checks that a builder registered under a path runs anew for every Instantiate call here, and
 * that an unregistered path gives null, one logged error and no new object. The fixture registers
 * one builder before each test, and the tests compare what it returns with the runtime's object
 * tree and the journal its probe writes to.
 */
#include "platform/engine/Resources.h"

#include <gtest/gtest.h>

#include "EngineTestSupport.h"

namespace {

using engine::GameObject;
using engine::Runtime;
using enginetest::Probe;

class ResourcesTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        runtime.GetResources().Register("Prefebs/CardMessage", [this](Runtime& rt, GameObject* parent) {
            GameObject* card = rt.CreateObject("CardMessage", parent);
            rt.CreateObject("txt_message", card);
            card->AddComponent<Probe>(journal, "card");
            return card;
        });
    }
};

TEST_F(ResourcesTest, EachInstanceIsAFreshCopyUnderItsParent) {
    GameObject* board = Create("Board");
    GameObject* first = runtime.GetResources().Instantiate("Prefebs/CardMessage", board);
    GameObject* second = runtime.GetResources().Instantiate("Prefebs/CardMessage", board);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Parent(), board);
    EXPECT_EQ(board->Children().size(), 2u);
    // The two copies have the same name, and Find settles on the earlier sibling, so the path
    // leads into first and not into second.
    EXPECT_EQ(runtime.Find("Board/CardMessage/txt_message"), first->FindChild("txt_message"));
    EXPECT_NE(second->FindChild("txt_message"), first->FindChild("txt_message"));
    EXPECT_EQ(journal.Count("card.Awake"), 2);

    // Without a parent argument the copy becomes a root, appended after Board.
    GameObject* loose = runtime.GetResources().Instantiate("Prefebs/CardMessage");
    EXPECT_EQ(loose->Parent(), nullptr);
    EXPECT_EQ(runtime.Roots().back().get(), loose);
}

TEST_F(ResourcesTest, AnUnknownPathIsLoggedAndYieldsNothing) {
    EXPECT_TRUE(runtime.GetResources().Has("Prefebs/CardMessage"));
    EXPECT_FALSE(runtime.GetResources().Has("Prefebs/Restart"));
    // Counted beforehand so that an object left behind by the failed call would show.
    const size_t roots = runtime.Roots().size();
    EXPECT_EQ(runtime.GetResources().Instantiate("Prefebs/Restart"), nullptr);
    EXPECT_EQ(runtime.Roots().size(), roots);
    EXPECT_EQ(log.ErrorCount(), 1u);
    EXPECT_TRUE(log.Contains("'Prefebs/Restart'"));
}

}  // namespace
