// The built UI root: references set, popups hidden, overlays kept on top of what later builders add.
#include "platform/engine/Canvas.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Text.h"
#include "ui/FunctionCheckPopup.h"
#include "ui/ObjectManager.h"
#include "ui/SoundManager.h"
#include "ui/SpriteManager.h"
#include "ui/UiFixture.h"

namespace {

class UiRootBuilderTest : public UiFixture {};

TEST_F(UiRootBuilderTest, EveryPopupIsThereAndHiddenWhileTheLoadingCoverShows) {
    StartGame();
    Popups& p = popups();
    // The function check popup is held as a component, so the list takes its owner object; the
    // other popups are objects already.
    for (engine::GameObject* popup :
         {p._blind, &p._functionCheckPopup->Owner(), p._getManaPopup, p._store, p._nonConnectionRewardPopup,
          p._alba20Msg, p._achievementPopup, p._attendancePopup, p._explanationPopup,
          p._albaReinforcementPopup, p._adsCheckPopup, p._getGoldAdsPopup, p._chainStorePopup,
          p._cloudSavePopup, p._ratingPopup, p._saveModePopup}) {
        // A missing popup ends the test here, before the next lines call through the pointer.
        ASSERT_NE(popup, nullptr);
        EXPECT_FALSE(popup->ActiveSelf()) << popup->Name();
        EXPECT_EQ(popup->Parent(), Find("UI/Popups")) << popup->Name();
    }
    EXPECT_TRUE(Shown("UI/_loadingBlind"));
    EXPECT_TRUE(popupMgr().IsStackClean());

    UIManager& ui = *UIManager::Instance();
    EXPECT_EQ(&ui.Owner(), Find("UI"));
    // Comparing pointers proves that the manager refers to the very component at this path, not to
    // another text with the same content.
    EXPECT_EQ(ui.txt_mana, Find("UI/ManaPanel/txt_mana")->GetComponent<engine::Text>());
    EXPECT_EQ(ui.txt_goldenMana, Find("UI/GoldenManaPanel/txt_goldenMana")->GetComponent<engine::Text>());
    const auto* canvas = Find("UI")->GetComponent<engine::Canvas>();
    EXPECT_EQ(canvas->referenceResolution, (engine::Vec2{1920.0f, 1080.0f}));
    EXPECT_EQ(canvas->renderMode, engine::eRenderMode::ScreenSpaceOverlay);
    for (bool registered : {SpriteManager::Instance() != nullptr, SoundManager::Instance() != nullptr,
                            ParticleManager::Instance() != nullptr, ObjectManager::Instance() != nullptr}) {
        EXPECT_TRUE(registered);
    }
}

TEST_F(UiRootBuilderTest, OverlaysStayOnTopOfWhatLaterBuildersAdd) {
    // Registered before StartGame so that the scene is built with it. txt_gold is created under UI
    // after BuildUiRoot has returned, so creating the overlays last inside BuildUiRoot would not
    // be enough to keep them on top.
    runtime->Scenes().RegisterBuilder(SCENE, [](engine::Runtime& rt) {
        BuildGameManagers(rt);
        BuildUiRoot(rt);
        rt.CreateObject("txt_gold", rt.Find("UI"))->AddComponent<engine::RectTransform>();
    });
    StartGame();
    const auto& children = Find("UI")->Children();
    // The size is unsigned: with fewer than three children n - 3 would wrap to a huge index, so
    // the test stops here first.
    ASSERT_GE(children.size(), 4u);
    const size_t n = children.size();
    EXPECT_EQ(children[n - 3]->Name(), "_uiParticleParent");
    EXPECT_EQ(children[n - 2]->Name(), "Popups");
    EXPECT_EQ(children[n - 1]->Name(), "_loadingBlind");
    EXPECT_LT(Find("UI/txt_gold")->SiblingIndex(), Find("UI/Popups")->SiblingIndex());
}

TEST_F(UiRootBuilderTest, TheDimmerAndCoversCatchTouchesTheMessageBoardDoesNot) {
    StartGame();
    // The screen gets the canvas's reference resolution, so the touch points below can be read as
    // canvas units.
    runtime->GetScreen() = {1920, 1080};
    // The loading cover lies over everything until the game has started.
    EXPECT_EQ(runtime->RaycastUI({960.0f, 540.0f}), Find("UI/_loadingBlind"));
    Find("UI/_loadingBlind")->SetActive(false);
    // With the cover hidden, the point (960, 840) hits nothing. The same point is tried again once
    // the message board is open, so a hit there could only come from the board.
    EXPECT_EQ(runtime->RaycastUI({960.0f, 1080.0f - 240.0f}), nullptr);

    popups().ShowMessageBoard("notice", 2.0f);
    EXPECT_EQ(runtime->RaycastUI({960.0f, 1080.0f - 240.0f}), nullptr);
    popups().SetBlindActive(true);
    EXPECT_EQ(runtime->RaycastUI({100.0f, 100.0f}), Find("UI/Popups/_blind"));
}

}  // namespace
