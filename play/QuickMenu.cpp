/*
 * Sells and runs the tap booster, and hides the menu while another panel needs its place. A tap
 * goes from OnClickGPCBooster, which checks and takes the currency, to StartGPCBooster, which
 * stores the booster and its seconds in Save, and on to GPCCountdown, which counts them down and
 * clears the booster. The stored _gpcBooster is the lock: while it is zero or more, further
 * purchases are turned away. Init must come first, since it fetches the Save that the booster code
 * works on.
 */
#include "play/QuickMenu.h"

#include <string>

#include "core/GameServices.h"
#include "core/Save.h"
#include "data/Config.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/services/Localization.h"
#include "play/Click.h"
#include "play/QuickItem.h"
#include "ui/Popups.h"
#include "ui/SpriteManager.h"
#include "ui/UIManager.h"
#include "world/WorldManager.h"
#include "world/WorldSkillEffect.h"

namespace {

enum eBooster : int { None = -1, Normal = 0, Super = 1 };

Popups* PopupOpener() {
    UIManager* ui = UIManager::Instance();
    return ui != nullptr ? ui->_popups : nullptr;
}

// Gold per tap is recomputed as at every change; the tap path multiplies the booster's factor in.
void RefreshGoldPerTap(Save& save) {
    save.SetGPC();
    if (const UIManager* ui = UIManager::Instance(); ui != nullptr && ui->_click != nullptr) {
        ui->_click->UpdateScreen();
    }
}

}  // namespace

void QuickMenu::Init() {
    _save = Save::Instance();
    if (gpcItemTimer != nullptr) {
        gpcItemTimer->SetActive(false);
    }
}

void QuickMenu::OnClickExplanation() {
    if (Popups* popups = PopupOpener()) {
        popups->OpenExplanationPopup();
    }
}

void QuickMenu::OnClickGPCBooster(bool isSuper) {
    if (_save == nullptr || _save->_gpcBooster >= 0) {
        return;
    }
    const bool affordable = isSuper ? _save->GoldenMana() > 0 : _save->Mana() > 0;
    if (!affordable) {
        if (Popups* popups = PopupOpener()) {
            // The popup may call this after the method has returned, so the pointer is captured by
            // value.
            popups->OpenFunctionCheckPopup(
                [popups] { popups->OpenStore(); },
                GameServices::Localization().Get(isSuper ? NO_GOLDEN_MANA_TERM : NO_MANA_TERM));
        }
        return;
    }
    if (isSuper) {
        _save->SubtractGoldenMana(1);
    } else {
        _save->SubtractMana(1);
    }
    StartGPCBooster(isSuper);
}

void QuickMenu::StartGPCBooster(bool isSuper) {
    // Set before the refresh and the countdown below: GPCCountdown reads it to learn which booster
    // it serves and quits at a negative value.
    _save->_gpcBooster = isSuper ? eBooster::Super : eBooster::Normal;
    SetGPCTimerUI(isSuper);
    if (UIManager* ui = UIManager::Instance()) {
        ui->ManaTextUpdate();
    }
    _save->_gpcSec = BOOSTER_MAX_TIME;
    RefreshGoldPerTap(*_save);
    // Two countdowns would both take seconds from the same _gpcSec.
    StopProcess(_countdown);
    _countdown = StartProcess(GPCCountdown());
}

void QuickMenu::SetGPCTimerUI(bool isSuper) {
    if (gpcItemTimer != nullptr) {
        gpcItemTimer->SetActive(true);
    }
    if (const SpriteManager* sprites = SpriteManager::Instance();
        sprites != nullptr && img_manaIconTogpcItemTimer != nullptr) {
        img_manaIconTogpcItemTimer->sprite =
            sprites->GetWealthIcon(isSuper ? eWealthType::GoldenMana : eWealthType::Mana);
    }
    const int coef = isSuper ? Config::TAP_SUPERBOOSTER_COEF : Config::TAP_BOOSTER_COEF;
    if (txt_coefTogpcItemTimer != nullptr) {
        txt_coefTogpcItemTimer->SetText("x" + std::to_string(coef));
    }
    if (txt_remainedTimeTogpcItemTimer != nullptr) {
        txt_remainedTimeTogpcItemTimer->SetText(std::to_string(BOOSTER_MAX_TIME));
    }
}

void QuickMenu::SetSkillEffect(bool isSuper, bool on) {
    const WorldManager* world = WorldManager::Instance();
    WorldSkillEffect* effect = world != nullptr ? world->SkillEffect() : nullptr;
    if (effect == nullptr) {
        return;
    }
    if (isSuper) {
        effect->SetActive5x(on);
    } else {
        effect->SetActive2x(on);
    }
}

engine::Process QuickMenu::GPCCountdown() {
    // Kept in a local because the stored value is reset to None before the button and the effect
    // are switched back.
    const int chosen = _save->_gpcBooster;
    if (chosen < 0) {
        co_return;
    }
    const bool isSuper = chosen == eBooster::Super;
    SetSkillEffect(isSuper, true);
    // Valid only for 0 and 1, the two enum values that index gpcItem.
    QuickItem* item = gpcItem[static_cast<size_t>(chosen)];
    // Both buttons go off, since only one tap booster can run at a time.
    for (QuickItem* each : gpcItem) {
        if (each != nullptr) {
            each->Off();
        }
    }
    if (item != nullptr) {
        item->SetRunning(true);
    }
    // The count includes zero: from 30 it shows 30 down to 0, each for a second, and leaves
    // _gpcSec at -1.
    while (_save->_gpcSec >= 0) {
        const std::string seconds = std::to_string(_save->_gpcSec);
        if (item != nullptr) {
            item->SetCount(seconds);
        }
        if (txt_remainedTimeTogpcItemTimer != nullptr) {
            txt_remainedTimeTogpcItemTimer->SetText(seconds);
        }
        _save->_gpcSec -= 1;
        co_await engine::WaitSeconds(1.0);
    }
    _save->_gpcBooster = eBooster::None;
    for (QuickItem* each : gpcItem) {
        if (each != nullptr) {
            each->On();
        }
    }
    if (item != nullptr) {
        item->SetRunning(false);
    }
    SetSkillEffect(isSuper, false);
    if (gpcItemTimer != nullptr) {
        gpcItemTimer->SetActive(false);
    }
    RefreshGoldPerTap(*_save);
}

void QuickMenu::StepAside(bool aside) {
    // A repeated call must stop here: a second step aside would save the shrunken scale as the one
    // to restore.
    if (aside == _aside) {
        return;
    }
    _aside = aside;
    engine::Vec3& scale = GetTransform().localScale;
    if (aside) {
        _shownScale = scale;
        scale = {0.0f, 0.0f, _shownScale.z};
    } else {
        scale = _shownScale;
    }
}
