// The game start of the real scene: the loading cover stays up until the screens and the prices are
// up, at the start and after every reload, and a reload hooks no second listener to the game state.
#include <gtest/gtest.h>

#include <string>

#include "core/Save.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Text.h"
#include "scene/MainScene.h"
#include "support/GameFixture.h"
#include "ui/UIManager.h"

namespace {

class GameStartOrderTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        runtime->Scenes().RegisterBuilder(SCENE, [](engine::Runtime& rt) { MainScene::Build(rt); });
        localization.SetTerm("en", "unit", " mana");
    }

    bool CoverShown() { return UIManager::Instance()->_loadingBlind->ActiveInHierarchy(); }
    std::string ManaText() { return UIManager::Instance()->txt_mana->GetText(); }
};

TEST_F(GameStartOrderTest, TheCoverComesDownOnlyOnceTheScreensAndPricesAreUp) {
    prefs.SetInt("SantaLv", 10);
    prefs.SetInt("Mana", 4);
    StartGame();
    RunSeconds(1.95);
    EXPECT_TRUE(CoverShown());
    EXPECT_EQ(save().GPC(), 0.0);
    EXPECT_NE(ManaText(), "4 mana");
    RunSeconds(0.1);
    EXPECT_FALSE(CoverShown());
    EXPECT_NEAR(save().GPC(), 11.853, 5e-4);
    EXPECT_EQ(ManaText(), "4 mana");

    // The clear-all and cloud-restore paths reload the scene: the same order runs again.
    prefs.SetInt("SantaLv", 0);
    prefs.SetInt("Mana", 9);
    runtime->Scenes().ReloadActiveScene();
    runtime->Step(FRAME);
    EXPECT_TRUE(CoverShown());
    RunSeconds(2.05);
    EXPECT_FALSE(CoverShown());
    EXPECT_EQ(save().GPC(), 1.0);
    EXPECT_EQ(ManaText(), "9 mana");
}

TEST_F(GameStartOrderTest, ReloadsHookNoSecondListenerToTheGameState) {
    StartGame();
    RunSeconds(2.1);
    for (int reload = 0; reload < 2; ++reload) {
        runtime->Scenes().ReloadActiveScene();
        RunSeconds(2.1);
    }
    EXPECT_EQ(save().savingAll.ListenerCount(), 1u);
    EXPECT_EQ(save().giftPricesChanged.ListenerCount(), 1u);
    EXPECT_EQ(save().restartRequested.ListenerCount(), 1u);
}

}  // namespace
