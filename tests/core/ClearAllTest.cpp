// The confirmed clear-all through the player's popup, on the whole game scene: whatever frame the player
// confirms in, the reloaded game and the store hold the empty state.
#include <gtest/gtest.h>

#include <string>

#include "core/SaveKey.h"
#include "economy/AssetData.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Text.h"
#include "play/Click.h"
#include "scene/MainScene.h"
#include "support/GameFixture.h"
#include "time/TimeManager.h"
#include "ui/ObjectManager.h"
#include "ui/ParticleManager.h"
#include "ui/PrefebList.h"
#include "ui/UIManager.h"

namespace {

constexpr eAssetType ASSET_KINDS[] = {eAssetType::Deer,      eAssetType::TreeDeco, eAssetType::Interior,
                                      eAssetType::Happiness, eAssetType::Factory,  eAssetType::ChainStore};

std::string EarnedKey(eAssetType kind) {
    switch (kind) {
        case eAssetType::Deer:
            return SaveKey::Indexed(SaveKey::Deer_Earned_Price, 0);
        case eAssetType::TreeDeco:
            return SaveKey::Indexed(SaveKey::TreeDeco_Earned_Price, 0);
        case eAssetType::Interior:
            return SaveKey::Indexed(SaveKey::Interior_Earned_Price, 0);
        case eAssetType::Happiness:
            return SaveKey::Indexed(SaveKey::Happiness_Earned_Price, 0);
        case eAssetType::Factory:
            return SaveKey::Indexed(SaveKey::Factory_Earned_Price, 0);
        case eAssetType::ChainStore:
            return SaveKey::Indexed(SaveKey::ChainStore_Earned_Price, 0);
        case eAssetType::Alba:
            break;
    }
    return {};
}

class ClearAllTest : public GameFixture {
protected:
    // A game with every currency and one owned item of each kind: a worker at the level that makes its
    // happiness item count, and the first item of every asset kind, all earning.
    void StartOwningOneOfEach() {
        prefs.SetDouble(SaveKey::Teddy, 5000.0);
        prefs.SetInt(SaveKey::Mana, 30);
        prefs.SetInt(SaveKey::GoldenMana, 4);
        prefs.SetInt(SaveKey::SantaLv, 12);
        prefs.SetInt(SaveKey::Indexed(SaveKey::AlbaLv, 0), 30);
        prefs.SetInt(SaveKey::Indexed(SaveKey::AlbaMakeGiftLv, 0), 1);
        prefs.SetInt(SaveKey::Indexed(SaveKey::AlbaKeepGiftLv, 0), 1);
        for (eAssetType kind : ASSET_KINDS) {
            prefs.SetDouble(EarnedKey(kind), 1000.0);
        }
        prefs.SetBool(SaveKey::Indexed(SaveKey::Deer_Have_Purchased, 0), true);
        prefs.Flush();
        runtime->Scenes().RegisterBuilder(SCENE, MainScene::Build);
        StartGame();
        RunSeconds(TimeManager::OFFLINE_START_DELAY + 0.1);
        // The tap screen's money write runs from here on, whether or not the game start brought it up.
        if (UIManager::Instance()->_click->goldDisplay->GetText().empty()) {
            ParticleManager::Instance()->Init();
            UIManager::Instance()->Init();
        }
        ASSERT_EQ(save().Teddy(), 5000.0);
        for (eAssetType kind : ASSET_KINDS) {
            ASSERT_TRUE(assets().IsAssetPurchased(kind, 0)) << ToInt(kind);
        }
    }

    // The way a player's click arrives: inside the next frame, before its timers and timed processes.
    void Click(const std::string& path) {
        runtime->MainQueue().Post([this, path] { Press(path); });
        runtime->Step(FRAME);
    }

    void Press(const std::string& path) {
        engine::GameObject* object = runtime->Find(path);
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<engine::Button>()->Click();
    }

    void OpenClearAllConfirmation() {
        ObjectManager::Instance()->ShowMessage(PrefebList::Restart);
        Click("UI/Restart/panel/btn_clearAll");
    }

    void ExpectEmptyGame() {
        EXPECT_EQ(save().Teddy(), 0.0);
        EXPECT_EQ(save().Mana(), 0);
        EXPECT_EQ(save().GoldenMana(), 0);
        EXPECT_EQ(save().SantaLevel, 0);
        EXPECT_EQ(assets().Alba(0).Level(), 0);
        EXPECT_FALSE(save().IsSavePaused());
        for (eAssetType kind : ASSET_KINDS) {
            EXPECT_EQ(assets().GetAssetEarnedPrice(kind, 0), 0.0) << "kind " << ToInt(kind);
            EXPECT_EQ(prefs.GetDouble(EarnedKey(kind), 0.0), 0.0) << "kind " << ToInt(kind);
        }
        EXPECT_EQ(prefs.GetDouble(SaveKey::Teddy, 0.0), 0.0);
        EXPECT_EQ(prefs.GetInt(SaveKey::Mana, 0), 0);
        EXPECT_EQ(prefs.GetInt(SaveKey::GoldenMana, 0), 0);
        EXPECT_FALSE(prefs.GetBool(SaveKey::Indexed(SaveKey::Deer_Have_Purchased, 0), false));
    }
};

// The money write runs every 0.3 s and the earning steps every second: two seconds of offsets put the
// confirmation in the same frame as each of them.
class ClearAllAtEveryFrameTest : public ClearAllTest, public ::testing::WithParamInterface<int> {};

TEST_P(ClearAllAtEveryFrameTest, KeepsNoCurrencyAndNoOwnedItem) {
    StartOwningOneOfEach();
    for (int i = 0; i < GetParam(); ++i) {
        runtime->Step(FRAME);
    }
    OpenClearAllConfirmation();
    Click("UI/Restart/clearAllConfirmWin/panel/btn_ok");
    RunSeconds(2.5);
    ExpectEmptyGame();
}

constexpr int FRAMES_IN_TWO_SECONDS = 120;
INSTANTIATE_TEST_SUITE_P(FrameOffsets, ClearAllAtEveryFrameTest, ::testing::Range(0, FRAMES_IN_TWO_SECONDS));

TEST_F(ClearAllTest, AWriteThatIgnoresThePauseInTheSameFrameIsDeletedToo) {
    StartOwningOneOfEach();
    OpenClearAllConfirmation();
    // Mana is written whenever it changes, paused or not: a reward paid in the confirming frame.
    runtime->MainQueue().Post([this] { Press("UI/Restart/clearAllConfirmWin/panel/btn_ok"); });
    runtime->MainQueue().Post([this] { save().AddMana(7); });
    runtime->Step(FRAME);
    RunSeconds(2.5);
    ExpectEmptyGame();
}

}  // namespace
