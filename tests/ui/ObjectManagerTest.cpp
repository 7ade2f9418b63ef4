// Messages spawned by template name.
#include "UiFixture.h"
#include "platform/engine/Button.h"
#include "ui/ObjectManager.h"
#include "ui/PrefebList.h"

namespace {

// Spawns messages through the object manager by template name and checks where they land in the
// object tree, or what is logged when the template or card set does not exist. SetUp registers the
// card set after the UI has started, which is enough because it is looked up when a message is
// shown.
class ObjectManagerTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        StartAndInitUi();
        // A one-page card set, as the story screens will store them.
        runtime->GetResources().Register(
            "Prefebs/Cards/Intro",
            [](engine::Runtime& rt, engine::GameObject* parent) { return rt.CreateObject("page", parent); });
    }
    ObjectManager& objects() { return *ObjectManager::Instance(); }
};

TEST_F(ObjectManagerTest, MessagesAreCreatedUnderTheUiRoot) {
    for (std::string_view code : {PrefebList::Restart, PrefebList::CardMessage}) {
        engine::GameObject* message = objects().ShowMessage(code);
        ASSERT_NE(message, nullptr) << code;
        EXPECT_EQ(message->Parent(), Find("UI"));
        EXPECT_EQ(message->Name(), code);
    }
    // The short name is enough: the set registered as "Prefebs/Cards/Intro" is asked for as
    // "Intro".
    EXPECT_NE(objects().ShowCardMessage("Intro"), nullptr);
}

TEST_F(ObjectManagerTest, AMessageUnderATargetShowsTheTargetFirst) {
    engine::GameObject* target = runtime->CreateObject("target", Find("UI"));
    // Starts hidden, because a message under an inactive parent would not be seen; the call has to
    // activate it.
    target->SetActive(false);
    engine::GameObject* message = objects().ShowMessage(PrefebList::CardMessage, target);
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(target->ActiveSelf());
    EXPECT_EQ(message->Parent(), target);
}

TEST_F(ObjectManagerTest, AnUnknownTemplateSpawnsNothingAndSaysSo) {
    // Drops the start-up output, so the count covers this call alone.
    log.clear();
    EXPECT_EQ(objects().ShowMessage("Nothing"), nullptr);
    EXPECT_EQ(CountLog("ERROR: no template at 'Prefebs/Nothing'"), 1);
}

TEST_F(ObjectManagerTest, AMissingCardSetOpensNothingAndSaysSo) {
    log.clear();
    EXPECT_EQ(objects().ShowCardMessage("SantaCards/SantaDeer/Deer08"), nullptr)
        << "there are seven reindeer";
    // The card message itself must not be left behind without any pages.
    EXPECT_EQ(Find("UI/CardMessage"), nullptr);
    EXPECT_EQ(CountLog("card set SantaCards/SantaDeer/Deer08 is missing"), 1);
}

TEST_F(ObjectManagerTest, TheCardMessageClosesItself) {
    objects().ShowCardMessage("Intro");
    // The set has a single page, so one click is enough to finish it.
    Click("UI/CardMessage/bg/pageClicker");
    EXPECT_EQ(Find("UI/CardMessage"), nullptr);
}

}  // namespace
