// The whole game scene started at a chosen point of the tutorial, with an analytics recorder and helpers
// that read the panels, the pointer and the held-back controls.
#pragma once

#include <cmath>
#include <string>

#include "core/SaveKey.h"
#include "data/GameEnums.h"
#include "economy/AlbaData.h"
#include "economy/AssetData.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/RectTransform.h"
#include "platform/headless/AnalyticsRecorder.h"
#include "platform/services/Settings.h"
#include "play/PlayScreenFixture.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialObjectFollowObjPos.h"

// StartAt stores a state and builds the scene, and the helpers then look objects up by path at
// each call, so they keep working after a reload. They need a running scene: before StartAt or
// StartScene there is nothing to look in.
class TutorialFixture : public PlayScreenFixture {
protected:
    static constexpr const char* CTRL = "UI/_tutorialCtrl";
    static constexpr const char* MENU_BTNS = "MainMenuUI/PanelMenu/MenuBtns";
    static constexpr const char* LOCK_GROUP = "MainMenuUI/PanelMenu/MenuBtns/_lockToBtnsParentDuringtutorial";
    static constexpr const char* ALBA_BTN = "MainMenuUI/PanelMenu/MenuBtns/btn_alba";
    static constexpr const char* QUICK_MENU = "UI/QuickMenu";

    // The defaults describe a new game, so a test names only the fields that matter to it.
    struct Start {
        double teddy = 0.0;
        int santaLevel = 0;
        int albaLevel = 0;
        int savePoint = 0;
    };

    void SetUp() override {
        PlayScreenFixture::SetUp();
        // The services are provided after the base set-up and before a scene starts, so that the
        // recorder receives the events from the first frame on.
        GameServices::Provide({.preferences = &prefs,
                               .localization = &localization,
                               .analytics = &analytics,
                               .webTime = &webTime});
    }

    // The game as stored, started with the intro already seen: the entry check runs at the start.
    void StartAt(const Start& start) {
        // Every field is written on each call, zeros included, so nothing from an earlier start in
        // the same test shows through.
        prefs.SetInt(SaveKey::SawIntro, 1);
        prefs.SetDouble(SaveKey::Teddy, start.teddy);
        prefs.SetInt(SaveKey::SantaLv, start.santaLevel);
        prefs.SetInt(SaveKey::Indexed(SaveKey::AlbaLv, 0), start.albaLevel);
        prefs.SetInt(SaveKey::Tutorial_SavePoint, start.savePoint);
        StartScene([this](engine::Runtime& rt) {
            MainScene::Build(rt);
            AddBoosterStandIns(rt);
        });
    }

    TutorialController& tutorial() { return *UIManager::Instance()->_tutorialCtrl; }
    // Indices start at 0 and object names at 1: Panel(3) is "UI/_tutorialCtrl/Tutorial4".
    std::string Panel(int index) const { return std::string(CTRL) + "/Tutorial" + std::to_string(index + 1); }
    bool PanelShown(int index) const { return Shown(Panel(index)); }
    // The index of the one panel shown, -1 for none, -2 for more than one.
    int ShownPanel() const {
        int shown = -1;
        for (int i = 0; i < TutorialController::TUTORIAL_CNT; ++i) {
            if (PanelShown(i)) {
                // The first panel found sets the index and a second one turns it to -2, which then
                // stays. With panels 1 and 3 shown, the value goes from -1 to 1 to -2.
                shown = shown == -1 ? i : -2;
            }
        }
        return shown;
    }
    // Reads the object's own flag, whatever its parents' state. A path that finds nothing also
    // gives false, so a false result doesn't prove that the object exists.
    bool ActiveSelf(std::string_view path) const {
        const engine::GameObject* object = runtime->Find(path);
        return object != nullptr && object->ActiveSelf();
    }
    // The default of -1 tells a missing key from a stored 0.
    int SavePoint() const { return prefs.GetInt(SaveKey::Tutorial_SavePoint, -1); }

    TutorialObjectFollowObjPos* Pointer(int index) const {
        engine::GameObject* object = runtime->Find(Panel(index) + "/_steps");
        return object != nullptr ? object->GetComponent<TutorialObjectFollowObjPos>() : nullptr;
    }
    bool PointerShown(int index) const { return Shown(Panel(index) + "/_steps"); }

    // Whether panel `index`'s pointer stands `offsetY` canvas units from the centre of `target`.
    ::testing::AssertionResult PointsAt(int index, const engine::GameObject* target, float offsetY) const {
        // This comes first because Pointer gives null when the panel has no pointer object.
        if (!PointerShown(index)) {
            return ::testing::AssertionFailure() << "the pointer is hidden";
        }
        if (target == nullptr) {
            return ::testing::AssertionFailure() << "no target";
        }
        const auto* pointer = Pointer(index)->Owner().GetComponent<engine::RectTransform>();
        const engine::Vec2 at = pointer->ScreenRect().Center();
        const engine::Vec2 centre = target->GetComponent<engine::RectTransform>()->ScreenRect().Center();
        // The offset is in canvas units but the rectangles are in screen pixels. At a scale of
        // 0.5, an offset of 120 means 60 pixels.
        const float scale = pointer->GetCanvas()->ScaleFactor();
        const engine::Vec2 expected{centre.x, centre.y + offsetY * scale};
        if (std::abs(at.x - expected.x) > 1.0f || std::abs(at.y - expected.y) > 1.0f) {
            return ::testing::AssertionFailure()
                   << "the pointer stands at " << at.x << "," << at.y << ", not " << expected.x << ","
                   << expected.y << " by " << target->Name();
        }
        return ::testing::AssertionSuccess();
    }

    // Gives 0.1 s to each check and one frame more, so that rounding in the summed frame times
    // can't leave the last check just short.
    void RunChecks(int checks = 1) { RunSeconds(0.1 * checks + FRAME); }

    AlbaData& firstAlba() { return assets().Alba(0); }

    headless::AnalyticsRecorder analytics;

private:
    // The quick menu's three booster buttons, named as the quick menu names them, until its screen is built.
    void AddBoosterStandIns(engine::Runtime& rt) {
        engine::GameObject* quickMenu = rt.Find(QUICK_MENU);
        if (quickMenu == nullptr) {
            return;
        }
        TutorialTargets& targets = UIManager::Instance()->_tutorialCtrl->_targets;
        // These point at the target fields themselves, so storing a new button through them fills
        // in the controller's own targets. The names below must keep the same order.
        engine::GameObject** buttons[] = {&targets.autoClickBtn, &targets.giftPriceBoosterBtn,
                                          &targets.makeGiftTimeBooster};
        const char* names[] = {"autoClickBtn", "giftPriceBoosterBtn", "makeGiftTimeBooster"};
        for (int i = 0; i < 3; ++i) {
            if (*buttons[i] == nullptr) {
                engine::GameObject* button = rt.CreateObject(names[i], quickMenu);
                auto* rect = button->AddComponent<engine::RectTransform>();
                // The buttons stand at heights 200, 50 and -100. The spacing lets PointsAt tell
                // which one the pointer is at.
                rect->anchoredPosition = {0.0f, 200.0f - 150.0f * static_cast<float>(i)};
                *buttons[i] = button;
            }
        }
    }
};
