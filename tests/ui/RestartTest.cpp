// The clear-all popup: two questions, then a fresh game without restarting the program.
#include "UiFixture.h"
#include "core/Save.h"
#include "core/SaveKey.h"
#include "platform/engine/Button.h"
#include "platform/engine/Text.h"
#include "ui/ObjectManager.h"
#include "ui/PrefebList.h"

namespace {

// Walks the clear-all popup through both questions and checks what remains in memory, in the
// preferences and in the scene. SetUp first plays and saves a game with nonzero values, because an
// untouched game would look the same as a cleared one. Cancelling destroys the popup, so its
// buttons can be clicked only until then. Confirming builds the game anew over some time, so the
// last test runs the clock before it looks at the result.
class RestartTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        StartAndInitUi();
        save().AddTeddy(5000.0, true);
        save().AddMana(30);
        save().SantaLevel = 12;
        for (int i = 0; i < 3; ++i) {
            assets().Alba(0).LevelUp();
        }
        // Puts the values into the preferences, so that a missing key later proves a deletion.
        save().SaveAll();
        ObjectManager::Instance()->ShowMessage(PrefebList::Restart);
    }

    void ClickOn(std::string_view path) { Click(std::string("UI/Restart/") + std::string(path)); }
};

TEST_F(RestartTest, ClearAllAsksAgainBeforeDeletingAnything) {
    EXPECT_FALSE(Shown("UI/Restart/clearAllConfirmWin"));
    ClickOn("panel/btn_clearAll");
    EXPECT_TRUE(Shown("UI/Restart/clearAllConfirmWin"));
    // The first button only opens the second question; memory and preferences both still hold the
    // game.
    EXPECT_EQ(save().Teddy(), 5000.0);
    EXPECT_TRUE(prefs.HasKey(SaveKey::Teddy));
}

TEST_F(RestartTest, CancelDestroysThePopupAndKeepsTheGame) {
    for (const char* cancel : {"panel/btn_cancel", "clearAllConfirmWin/panel/btn_cancel"}) {
        SCOPED_TRACE(cancel);
        // The first round destroyed the popup spawned in SetUp, so the second round needs a new
        // one.
        if (Find("UI/Restart") == nullptr) {
            ObjectManager::Instance()->ShowMessage(PrefebList::Restart);
        }
        // Both rounds open the second question, so the first panel's cancel button is tested while
        // that question is showing.
        ClickOn("panel/btn_clearAll");
        ClickOn(cancel);
        EXPECT_EQ(Find("UI/Restart"), nullptr);
        EXPECT_EQ(save().Teddy(), 5000.0);
        EXPECT_EQ(save().Mana(), 30);
    }
}

TEST_F(RestartTest, ConfirmingLeavesAFreshGame) {
    // Kept only to compare addresses; it must not be dereferenced once the old root is gone.
    engine::GameObject* oldUi = Find("UI");
    ClickOn("panel/btn_clearAll");
    ClickOn("clearAllConfirmWin/panel/btn_ok");
    RunSeconds(START_SECONDS);
    // The manager belongs to the new UI root, so the instance is fetched again here and not kept
    // from before the restart.
    UIManager::Instance()->Init();

    EXPECT_EQ(save().Teddy(), 0.0);
    EXPECT_EQ(save().Mana(), 0);
    EXPECT_EQ(save().SantaLevel, 0);
    EXPECT_EQ(assets().Alba(0).Level(), 0);
    EXPECT_FALSE(save().IsSavePaused());
    // The key is gone, not overwritten with zero.
    EXPECT_FALSE(prefs.HasKey(SaveKey::Teddy));

    // A new UI root, with no popup left over and the read-outs of the empty state.
    engine::GameObject* ui = Find("UI");
    ASSERT_NE(ui, nullptr);
    EXPECT_NE(ui, oldUi);
    EXPECT_EQ(&UIManager::Instance()->Owner(), ui);
    EXPECT_EQ(Find("UI/Restart"), nullptr);
    // No text was set for the unit term in this test, so the term's own name follows the number.
    EXPECT_EQ(UIManager::Instance()->txt_mana->GetText(), "0unit");
    // Find returns a single object and would not reveal a second root, so the roots are counted by
    // name.
    int uiRoots = 0;
    for (const auto& root : runtime->Roots()) {
        uiRoots += root->Name() == "UI" ? 1 : 0;
    }
    EXPECT_EQ(uiRoots, 1);

    // The next full save writes the empty state.
    save().SaveAll();
    // The default of -1 tells a stored zero from a key that was never written.
    EXPECT_EQ(prefs.GetDouble(SaveKey::Teddy, -1.0), 0.0);
    EXPECT_EQ(prefs.GetInt(SaveKey::Mana, -1), 0);
}

}  // namespace
