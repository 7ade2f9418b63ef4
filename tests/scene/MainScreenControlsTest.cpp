// The controls of the built scene as a player meets them: every button answers a press, the canvases
// scale alike on every screen shape, holding the gold read-out explains it, and the first read-out after
// the loading cover already shows the real gold per tap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ConvertUnit.h"
#include "core/SaveKey.h"
#include "platform/engine/Button.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Text.h"
#include "play/Click.h"
#include "play/GoldDetail.h"
#include "scene/MainScene.h"
#include "ui/ButtonClick.h"
#include "ui/ButtonClickSound.h"
#include "ui/CanvasResolution.h"
#include "ui/RemovePopupBtn.h"
#include "ui/UIManager.h"
#include "ui/UiFixture.h"

namespace {

std::string PathOf(const engine::GameObject& object) {
    return object.Parent() == nullptr ? object.Name() : PathOf(*object.Parent()) + "/" + object.Name();
}

class MainScreenControlsTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        runtime->Scenes().RegisterBuilder(SCENE, MainScene::Build);
        localization.SetTerm("en", "Won", "G");
        localization.SetTerm("en", "unit1", "K");
        localization.SetTerm("en", "unit2", "M");
        localization.SetTerm("en", "Won/Click", " G / tap");
        localization.SetTerm("en", std::string(GoldDetail::EXACT_TERM), "Exactly @");
    }

    template <typename T>
    std::vector<T*> All() {
        std::vector<T*> found;
        for (const auto& root : runtime->Roots()) {
            root->GetComponentsInChildren(found);
        }
        return found;
    }
};

TEST_F(MainScreenControlsTest, EveryButtonScalesWhenPressedAndClicks) {
    StartGame();
    RunSeconds(START_SECONDS);
    const std::vector<engine::Button*> buttons = All<engine::Button>();
    ASSERT_GE(buttons.size(), 20u);
    for (const engine::Button* button : buttons) {
        const engine::GameObject& object = button->Owner();
        // The save-mode cover is the whole screen, and a tap anywhere on it ends the save mode.
        if (object.Name() == "_saveModePopup") {
            continue;
        }
        EXPECT_NE(object.GetComponent<ButtonClick>(), nullptr) << PathOf(object) << " has no pressed look";
        // Santa's upgrade clicks only when it succeeds; the gold panel opens a card, which is no click.
        const bool silent = object.Name() == "btn_upgrade" || object.Name() == "GoldPanel";
        const bool clicks = object.GetComponent<ButtonClickSound>() != nullptr ||
                            object.GetComponent<RemovePopupBtn>() != nullptr;
        EXPECT_EQ(clicks, !silent) << PathOf(object);
    }
}

TEST_F(MainScreenControlsTest, EveryScreenCanvasScalesByHeightOnANarrowScreen) {
    runtime->GetScreen() = {960, 720};
    prefs.SetInt(SaveKey::SWidth, 960);
    prefs.SetInt(SaveKey::SHeight, 720);
    StartGame();
    RunSeconds(START_SECONDS);
    int canvases = 0;
    for (const engine::Canvas* canvas : All<engine::Canvas>()) {
        if (canvas->renderMode != engine::eRenderMode::ScreenSpaceOverlay) {
            continue;
        }
        ++canvases;
        EXPECT_NE(canvas->Owner().GetComponent<CanvasResolution>(), nullptr) << canvas->Owner().Name();
        EXPECT_EQ(canvas->matchWidthOrHeight, CanvasResolution::MATCH_HEIGHT) << canvas->Owner().Name();
    }
    EXPECT_GE(canvases, 2) << "the UI root and the main menu";
}

TEST_F(MainScreenControlsTest, HoldingTheGoldShowsTheExactAmountAndTheUnitsUntilLetGo) {
    prefs.SetDouble(SaveKey::Teddy, 1234567.0);
    StartGame();
    RunSeconds(START_SECONDS);
    auto* panel = Find("UI/Click/GoldPanel")->GetComponent<engine::Button>();
    const std::string card = "UI/Click/GoldPanel/_goldDetail";
    panel->PointerDown(0);
    RunSeconds(0.3);
    EXPECT_FALSE(Shown(card)) << "a short touch is no hold";
    RunSeconds(0.3);
    ASSERT_TRUE(Shown(card));
    EXPECT_EQ(Find(card + "/txt_detail")->GetComponent<engine::Text>()->GetText(),
              "Exactly 1.234567000e+06G\n<color=#00FF00>M</color> = 1e6\n<color=#00FF00>K</color> = 1e3");
    panel->PointerUp(0, true);
    EXPECT_FALSE(Shown(card));
    EXPECT_EQ(save().Teddy(), 1234567.0) << "a touch on the panel earns nothing";
}

TEST_F(MainScreenControlsTest, TheFirstReadoutAfterTheCoverShowsTheRealGoldPerTap) {
    prefs.SetInt(SaveKey::SantaLv, 10);
    StartGame();
    // Frame by frame across the start: whenever the read-out shows something, it is the real figure.
    for (int frame = 0; frame < 150; ++frame) {
        runtime->Step(FRAME);
        const engine::GameObject* line = Find("UI/Click/gpc");
        ASSERT_NE(line, nullptr);
        const std::string text = line->GetComponent<engine::Text>()->GetText();
        if (!text.empty()) {
            EXPECT_EQ(text, "11 G / tap") << "frame " << frame;
        }
    }
}

}  // namespace
