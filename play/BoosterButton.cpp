/*
 * Runs a timed booster button from the click to the end of its countdown. A click opens a
 * confirmation popup; outside the tutorial step an ad follows, and both routes end in PlayEvent.
 * That saves the end time, starts the booster and registers DecreaseTimeEvent with the manager's
 * item to refresh the display. Init resumes the display of a booster that still has time, and
 * OnDestroy unregisters the callback. Subclasses supply the kind, the item and the start call.
 */
#include "play/BoosterButton.h"

#include <cstdio>

#include "ads/AdManager.h"
#include "core/GameServices.h"
#include "core/SaveKey.h"
#include "core/Util.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Text.h"
#include "platform/services/Localization.h"
#include "platform/store/Preferences.h"
#include "play/CoroutineProcessManager.h"
#include "time/TimeManager.h"
#include "ui/LocalizeText.h"
#include "ui/Popups.h"
#include "ui/UIManager.h"

std::string BoosterButton::RemainedTimeText(std::chrono::seconds remained) {
    // Negative time counts as zero, giving "00:00". For 899 seconds, 899 / 60 is 14 and 899 % 60
    // is 59, giving "14:59".
    const long long total = remained.count() > 0 ? remained.count() : 0;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(total / 60 % 60),
                  static_cast<int>(total % 60));
    return text;
}

CoroutineProcessManager* BoosterButton::Manager() {
    if (_manager == nullptr) {
        _manager = CoroutineProcessManager::Instance();
    }
    return _manager;
}

void BoosterButton::OnDestroy() {
    // Asks for the current instance instead of the cached pointer, which may be unset or outdated
    // by now. The registered callback captures `this`, so it must not outlive the button.
    if (CoroutineProcessManager* manager = CoroutineProcessManager::Instance()) {
        Item(*manager).PopFunc(this);
    }
}

void BoosterButton::Init() {
    CoroutineProcessManager* manager = Manager();
    if (manager != nullptr && Item(*manager).HasTime()) {
        SetUI(true);
        Item(*manager).PushFunc(this, [this] { DecreaseTimeEvent(); });
    } else {
        SetUI(false);
    }
}

// The button and the countdown exclude each other: while the booster runs, the button cannot be
// clicked and the exclamation mark is hidden. Each widget is optional. The text starts empty until
// DecreaseTimeEvent fills it.
void BoosterButton::SetUI(bool skillOn) {
    if (btn != nullptr) {
        btn->interactable = !skillOn;
    }
    if (txt_remainedTime != nullptr) {
        txt_remainedTime->Owner().SetActive(skillOn);
        txt_remainedTime->SetText("");
    }
    if (remainedTimeBacking != nullptr) {
        remainedTimeBacking->SetActive(skillOn);
    }
    if (img_exclamationMark != nullptr) {
        img_exclamationMark->SetActive(!skillOn);
    }
}

void BoosterButton::DecreaseTimeEvent() {
    CoroutineProcessManager* manager = Manager();
    if (manager == nullptr) {
        return;
    }
    const CoroutineItem& item = Item(*manager);
    if (txt_remainedTime != nullptr) {
        txt_remainedTime->SetText(RemainedTimeText(item.RemainedTime()));
    }
    // Comes after the text update, so the final "00:00" is cleared and hidden and the button
    // becomes clickable again.
    if (!item.HasTime()) {
        SetUI(false);
    }
}

std::string BoosterButton::Description() const {
    std::string text = GameServices::Localization().Get(GetKind().descriptionTerm);
    LocalizeText::ReplaceAll(text, "@", MINUTES_TEXT);
    LocalizeText::ReplaceAll(text, "#", FACTOR_TEXT);
    return text;
}

bool BoosterButton::IsTutorialStep() const {
    return GameServices::Prefs().GetInt(SaveKey::Tutorial_SavePoint, 0) == ToInt(GetKind().tutorialStep);
}

void BoosterButton::OnClickShowAd() {
    const UIManager* ui = UIManager::Instance();
    Popups* popups = ui != nullptr ? ui->_popups : nullptr;
    if (popups == nullptr) {
        return;
    }
    const Kind& kind = GetKind();
    // In the tutorial step, confirming starts the booster directly, without an ad, and the popup
    // text gains a red line about the free use.
    if (IsTutorialStep()) {
        std::string free = GameServices::Localization().Get(TUTORIAL_FREE_TERM);
        LocalizeText::ReplaceAll(free, "@", TUTORIAL_FREE_COUNT);
        popups->OpenAdsCheckPopup(_rewardGuard.Wrap([this] { StartTutorialBooster(); }), kind.adType,
                                  kind.icon, Description() + "\n" + Util::GetColorStr("red", free), true);
        return;
    }
    // Two callbacks in a row: confirming the popup only requests the ad, and PlayEvent runs from
    // the callback given to ShowAd.
    popups->OpenAdsCheckPopup(_rewardGuard.Wrap([this] {
        if (AdManager* ads = AdManager::Instance()) {
            ads->ShowAd(_rewardGuard.Wrap([this] { PlayEvent(); }), GetKind().adType);
        }
    }),
                              kind.adType, kind.icon, Description(), false);
}

bool BoosterButton::StartTutorialBooster() {
    // Checked again because the popup may confirm later or twice. The first run saves the step's
    // number plus one, so if the step were 5, a second call would find 6 and give no further free
    // booster.
    if (!IsTutorialStep()) {
        return false;
    }
    PlayEvent();
    store::Preferences& prefs = GameServices::Prefs();
    prefs.SetInt(SaveKey::Tutorial_SavePoint, ToInt(GetKind().tutorialStep) + 1);
    prefs.Flush();
    return true;
}

void BoosterButton::PlayEvent() {
    CoroutineProcessManager* manager = Manager();
    const TimeManager* clock = TimeManager::Instance();
    if (manager == nullptr || clock == nullptr) {
        return;
    }
    store::Preferences& prefs = GameServices::Prefs();
    // The end time is an absolute clock time, saved and flushed before the booster starts, so it
    // is not tied to this button's lifetime.
    prefs.SetString(GetKind().endTimeKey, TimeText::Format(clock->CurrentTime() + BOOSTER_TIME));
    prefs.Flush();
    StartBoosterProcess(*manager);
    // Registered under `this`, the same key OnDestroy passes to PopFunc.
    Item(*manager).PushFunc(this, [this] { DecreaseTimeEvent(); });
    SetUI(true);
}
