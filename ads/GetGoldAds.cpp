/*
 * Times the offer button and works out the gold when it is tapped. Start arms the first timer,
 * OnAppear shows the button or looks again later, and OnClickAds opens the popup and starts the
 * wait anew. The id in cor_appearTimer marks a pending wait and has to be cleared before another
 * can start.
 */
#include "ads/GetGoldAds.h"

#include <string>

#include "core/GameServices.h"
#include "core/Save.h"
#include "core/SaveKey.h"
#include "economy/AlbaData.h"
#include "economy/AssetData.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Runtime.h"
#include "platform/store/Preferences.h"
#include "ui/Popups.h"
#include "ui/UIManager.h"

// Levels in making and keeping gifts add a tenth each: a tick value of 100 for worker 0 with
// levels 3 and 2 gives 100 * 1.5 * 7 = 1050.
double GetGoldAds::Offer(const AssetData& assets) {
    double gold = 0.0;
    for (int i = 0; i < AlbaConfig::ALBA_CNT; ++i) {
        const AlbaData& alba = assets.Alba(i);
        if (alba.Level() < 1) {
            continue;
        }
        gold += alba.GetAlbaTickAddLv(0) * ((alba.MakeGiftLevel() + alba.KeepGiftLevel()) * 0.1 + 1.0) *
                static_cast<double>(ALBAS_COEF[static_cast<size_t>(i)]);
    }
    return gold;
}

void GetGoldAds::Start() {
    if (rt_btn != nullptr) {
        _startPos = rt_btn->anchoredPosition;
        _hasStartPos = true;
    }
    if (_btn != nullptr) {
        _btn->SetActive(false);
    }
    StartAppearTimer(APPEAR_DELAY_FIRST);
}

// The animation may leave the button elsewhere, so its place is restored. The flag covers an
// enable that comes before Start has recorded the position.
void GetGoldAds::OnEnable() {
    if (_hasStartPos && rt_btn != nullptr) {
        rt_btn->anchoredPosition = _startPos;
    }
}

// While a timer is kept, a second start does nothing; the kept timer is let go only when it shows the
// button, so the 5-second looks of a held-back offer never start another.
void GetGoldAds::StartAppearTimer(float delay) {
    if (cor_appearTimer != 0) {
        return;
    }
    cor_appearTimer = Invoke([this] { OnAppear(); }, delay);
}

void GetGoldAds::OnAppear() {
    const UIManager* ui = UIManager::Instance();
    const bool tutorial = ui != nullptr && ui->IsTutorialShown();
    if (tutorial || GameServices::Prefs().GetInt(SaveKey::SawIntro, 0) == 0) {
        // The new timer's id is not kept; cor_appearTimer still holds the old one, which blocks
        // StartAppearTimer in the meantime.
        Invoke([this] { OnAppear(); }, RECHECK_DELAY);
        return;
    }
    if (_btn != nullptr) {
        _btn->SetActive(true);
    }
    if (anim_btn != nullptr) {
        anim_btn->SetTrigger(std::to_string(GetRuntime().GetRandom().Range(1, ANIMATION_CNT + 1)));
    }
    // Without this reset the next call would return at once. The new timer runs even if the button
    // is not tapped, so an ignored offer triggers an animation again every 240 seconds.
    cor_appearTimer = 0;
    StartAppearTimer(APPEAR_DELAY);
}

void GetGoldAds::OnClickAds() {
    const Save* save = Save::Instance();
    _goldValue = save != nullptr ? Offer(save->GetAssetData()) : 0.0;
    if (UIManager* ui = UIManager::Instance(); ui != nullptr && ui->_popups != nullptr) {
        ui->_popups->OpenGetGoldAdsPopup(_goldValue);
    }
    if (_btn != nullptr) {
        _btn->SetActive(false);
    }
    // Drops the wait begun when the button appeared, so the 240 seconds count from the tap: shown
    // at 120 and tapped at 200, it returns at 440 rather than 360.
    CancelInvoke(cor_appearTimer);
    cor_appearTimer = 0;
    StartAppearTimer(APPEAR_DELAY);
}
