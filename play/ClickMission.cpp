/*
 * Runs a cycle of tap missions over the hired workers, together with the timed booster that makes
 * a tap count more. Clicked adds to the count, pays the reward at the goal and has SetMission draw
 * the next one. A booster press goes through payment or the free tutorial step to StartBooster,
 * whose Countdown process ends it. The booster's kind and seconds live in Save, and CheckCoef
 * turns the kind into the factor Clicked uses, so it must run after each change of kind.
 */
#include "play/ClickMission.h"

#include <string>

#include "core/ConvertUnit.h"
#include "core/GameServices.h"
#include "core/Save.h"
#include "core/SaveKey.h"
#include "core/Util.h"
#include "data/Config.h"
#include "economy/AlbaData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Text.h"
#include "platform/services/Localization.h"
#include "platform/store/Preferences.h"
#include "play/QuickItem.h"
#include "ui/ParticleManager.h"
#include "ui/Popups.h"
#include "ui/SoundManager.h"
#include "ui/SpriteManager.h"
#include "ui/UIManager.h"

namespace {

// The values double as indices into clickMissionBoosterItem, and a negative one means that no
// booster runs.
enum eBooster : int { None = -1, Normal = 0, Super = 1 };

Popups* PopupOpener() {
    UIManager* ui = UIManager::Instance();
    return ui != nullptr ? ui->_popups : nullptr;
}

}  // namespace

void ClickMission::Init() {
    // Must come first: SetMission and Clicked do nothing while this pointer is null.
    _save = Save::Instance();
    SetMission();
    CheckCoef();
}

void ClickMission::SetMission() {
    if (_save == nullptr) {
        return;
    }
    AssetData& assets = _save->GetAssetData();
    // Moves to the next worker if that one is hired, otherwise back to the first. At index 2, a
    // worker 3 at level 0 sends the cycle to 0; the bound check keeps the last index from looking
    // past the end.
    if (_currentAlbaIndex < AlbaConfig::ALBA_CNT - 1 && assets.Alba(_currentAlbaIndex + 1).Level() > 0) {
        ++_currentAlbaIndex;
    } else {
        _currentAlbaIndex = 0;
    }
    const size_t i = static_cast<size_t>(_currentAlbaIndex);
    const float r = GetRuntime().GetRandom().Range(MIN_COEF[i], MAX_COEF[i]);
    const AlbaData& alba = assets.Alba(_currentAlbaIndex);
    // A worker at level 2 gets 3 added levels and is valued as level 5; from level 5 on nothing is
    // added.
    const int addLv = alba.Level() < REWARD_MIN_LEVEL ? REWARD_MIN_LEVEL - alba.Level() : 0;
    _reward = alba.GetAlbaTickWithBuff(true, addLv) * static_cast<double>(r);
    _currentClickCnt = 0;
    _goalClickCnt = GOAL_CLICK_CNT_ARR[i];
    if (const SpriteManager* sprites = SpriteManager::Instance();
        sprites != nullptr && img_albaIcon != nullptr) {
        img_albaIcon->sprite = sprites->GetAssetIcon(eAssetType::Alba, _currentAlbaIndex);
    }
    if (txt_reward != nullptr) {
        txt_reward->SetText(GameServices::Localization().Get(REWARD_TERM) + " : " +
                            ConvertUnit::ConvertCash(_reward, REWARD_UNITS, true));
    }
    SetUI();
}

void ClickMission::SetUI() {
    if (txt_clickCnt != nullptr) {
        txt_clickCnt->SetText(std::to_string(_currentClickCnt) + " / " + std::to_string(_goalClickCnt));
    }
    // The goal is 0 until the first mission is drawn, so the check prevents a division by zero.
    // The casts keep the fraction: 25 of 100 fills 0.25, where integer division would give 0.
    if (img_fill != nullptr && _goalClickCnt > 0) {
        img_fill->SetFillAmount(static_cast<float>(_currentClickCnt) / static_cast<float>(_goalClickCnt));
    }
}

void ClickMission::Clicked() {
    // A hidden card collects no taps, so nothing is counted before the first worker is hired.
    if (_save == nullptr || !Owner().ActiveInHierarchy()) {
        return;
    }
    _currentClickCnt += _boosterCoef;
    // Taps beyond the goal are not carried over: 98 of 100 with a factor of 5 reaches 103, pays
    // once, and the next mission starts at 0.
    if (_currentClickCnt >= _goalClickCnt) {
        // The reward is paid before SetMission, which overwrites it with the next mission's
        // amount.
        _save->AddTeddy(_reward, false);
        const UIManager* ui = UIManager::Instance();
        // The particles are left out while the popups' dark backing is up; the coin sound plays
        // either way.
        const bool dimmed = ui != nullptr && ui->_popups != nullptr && ui->_popups->_blind != nullptr &&
                            ui->_popups->_blind->ActiveSelf();
        ParticleManager* particles = ParticleManager::Instance();
        if (!dimmed && particles != nullptr && rt_particlePos != nullptr) {
            particles->PlayParticle(ePARTICLE::ClickMission, rt_particlePos->GetTransform().Position(), false,
                                    true);
        }
        if (SoundManager* sound = SoundManager::Instance()) {
            sound->SoundPlay(eEffectSound::Coin, true);
        }
        SetMission();
        // A copy runs: the tutorial's panel empties the slot when this clears it and hides it.
        if (const std::function<void()> tutorialEvent = _tutorialEvent) {
            tutorialEvent();
        }
    }
    SetUI();
}

void ClickMission::CheckCoef() {
    // A missing Save counts as no booster, which gives the plain factor of 1 and hides the factor
    // text.
    const int booster = _save != nullptr ? _save->_clickMissionBooster : eBooster::None;
    if (booster == eBooster::None) {
        _boosterCoef = 1;
        if (txt_coef != nullptr) {
            txt_coef->Owner().SetActive(false);
        }
        return;
    }
    const bool isSuper = booster == eBooster::Super;
    _boosterCoef = isSuper ? Config::CLICKMISSION_SUPERBOOSTER_COEF : Config::CLICKMISSION_BOOSTER_COEF;
    if (txt_coef != nullptr) {
        txt_coef->Owner().SetActive(true);
        txt_coef->SetText(Util::GetColorStr(isSuper ? "red" : "yellow", "x" + std::to_string(_boosterCoef)));
    }
}

void ClickMission::OnClickClickMissionBooster(bool isSuper) {
    // A press while either booster runs is ignored, so nothing is paid twice and the time is not
    // extended.
    if (_save == nullptr || _save->_clickMissionBooster >= 0) {
        return;
    }
    store::Preferences& prefs = GameServices::Prefs();
    const int savePoint = prefs.GetInt(SaveKey::Tutorial_SavePoint, 0);
    const int freeStep = ToInt(isSuper ? eNeedSavingTutorialStep::Used_ClickMissionBooster2
                                       : eNeedSavingTutorialStep::Used_ClickMissionBooster1);
    // The tutorial hands out one booster of each kind for free, then moves on.
    if (savePoint == freeStep) {
        prefs.SetInt(SaveKey::Tutorial_SavePoint, freeStep + 1);
        prefs.Flush();
        StartBooster(isSuper);
        return;
    }
    const bool affordable = isSuper ? _save->GoldenMana() > 0 : _save->Mana() > 0;
    if (!affordable) {
        if (Popups* popups = PopupOpener()) {
            const services::Localization& loc = GameServices::Localization();
            popups->OpenFunctionCheckPopup(
                [popups] { popups->OpenStore(); },
                loc.Get(isSuper ? NO_GOLDEN_MANA_TERM : NO_MANA_TERM) + "\n" + loc.Get(GOTO_STORE_TERM));
        }
        return;
    }
    if (isSuper) {
        _save->SubtractGoldenMana(1);
    } else {
        _save->SubtractMana(1);
    }
    StartBooster(isSuper);
}

void ClickMission::StartBooster(bool isSuper) {
    // Kind and seconds must both be set before Countdown starts, since it returns at once without
    // them. The kind must also be set before CheckCoef reads it.
    _save->_clickMissionBooster = isSuper ? eBooster::Super : eBooster::Normal;
    SetClickMissionTimerUI(isSuper);
    if (UIManager* ui = UIManager::Instance()) {
        ui->ManaTextUpdate();
    }
    _save->_clickMissionSec = BOOSTER_MAX_TIME;
    CheckCoef();
    // Two countdowns at once would each take a second off the same counter.
    StopProcess(_countdown);
    _countdown = StartProcess(Countdown());
}

void ClickMission::SetClickMissionTimerUI(bool isSuper) {
    if (clickMissionItemTimer != nullptr) {
        clickMissionItemTimer->SetActive(true);
    }
    if (const SpriteManager* sprites = SpriteManager::Instance();
        sprites != nullptr && img_manaIconToClickMissionItemTimer != nullptr) {
        img_manaIconToClickMissionItemTimer->sprite =
            sprites->GetWealthIcon(isSuper ? eWealthType::GoldenMana : eWealthType::Mana);
    }
    const int coef = isSuper ? Config::CLICKMISSION_SUPERBOOSTER_COEF : Config::CLICKMISSION_BOOSTER_COEF;
    if (txt_coefToClickMissionItemTimer != nullptr) {
        txt_coefToClickMissionItemTimer->SetText("x" + std::to_string(coef));
    }
    if (txt_remainedTimeToClickMissionItemTimer != nullptr) {
        txt_remainedTimeToClickMissionItemTimer->SetText(std::to_string(BOOSTER_MAX_TIME));
    }
}

engine::Process ClickMission::Countdown() {
    const int chosen = _save->_clickMissionBooster;
    if (chosen < 0 || _save->_clickMissionSec <= 0) {
        co_return;
    }
    QuickItem* item = clickMissionBoosterItem[static_cast<size_t>(chosen)];
    // Both items are switched off for the duration, the chosen one included; that one is then
    // marked as running and shows the seconds.
    for (QuickItem* each : clickMissionBoosterItem) {
        if (each != nullptr) {
            each->Off();
        }
    }
    if (item != nullptr) {
        item->SetRunning(true);
    }
    // Counts from 30 down to 0 inclusive, so the zero stays on screen for one second before the
    // booster ends with the counter at -1.
    while (_save->_clickMissionSec >= 0) {
        const std::string seconds = std::to_string(_save->_clickMissionSec);
        if (item != nullptr) {
            item->SetCount(seconds);
        }
        if (txt_remainedTimeToClickMissionItemTimer != nullptr) {
            txt_remainedTimeToClickMissionItemTimer->SetText(seconds);
        }
        _save->_clickMissionSec -= 1;
        co_await engine::WaitSeconds(1.0);
    }
    // Cleared before CheckCoef below, which would otherwise keep the boosted factor; it also lets
    // the next press through.
    _save->_clickMissionBooster = eBooster::None;
    for (QuickItem* each : clickMissionBoosterItem) {
        if (each != nullptr) {
            each->On();
        }
    }
    if (item != nullptr) {
        item->SetRunning(false);
    }
    CheckCoef();
    if (clickMissionItemTimer != nullptr) {
        clickMissionItemTimer->SetActive(false);
    }
}
