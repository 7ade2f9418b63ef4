/*
 * Opens popups by handing their scene objects to PopupMgr, which shows them, and then passing the
 * arguments to the component on the object. Push is the common gate: it logs and returns false
 * when the object or the stack manager is missing, and openers with arguments fill their popup
 * only on true. The message board, the non-connection reward and the save-mode cover are switched
 * directly, so popping the stack does not close them.
 */
#include "ui/Popups.h"

#include <string>
#include <utility>

#include "ads/AdsCheckPopup.h"
#include "ads/GetGoldAdsPopup.h"
#include "core/Save.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "ui/BlindMessage.h"
#include "ui/ConfirmPopup.h"
#include "ui/ExitPanel.h"
#include "ui/FunctionCheckPopup.h"
#include "ui/MessageBoard.h"
#include "ui/PopupMgr.h"

namespace {
// Lets a null component through as a null object, so that Push can report the missing reference
// instead of Owner being called through a null pointer.
engine::GameObject* ObjectOf(engine::Component* component) {
    return component != nullptr ? &component->Owner() : nullptr;
}
}  // namespace

// Caches the stack manager. Mgr does not store what it finds itself, so before this call each
// opening looks the singleton up again.
void Popups::Init() {
    _popupMgr = PopupMgr::Instance();
}

PopupMgr* Popups::Mgr() {
    // The back key can ask for the exit panel while the game is still loading, before Init.
    return _popupMgr != nullptr ? _popupMgr : PopupMgr::Instance();
}

// True means the popup is on the stack, not that it was newly pushed: AddPopup ignores a
// duplicate, and the caller still passes its new arguments to the popup that is already open.
bool Popups::Push(engine::GameObject* popup, std::string_view name) {
    PopupMgr* mgr = Mgr();
    if (popup == nullptr || mgr == nullptr) {
        GetRuntime().Log().Error("popup " + std::string(name) + " is not in this scene");
        return false;
    }
    mgr->AddPopup(popup);
    return true;
}

void Popups::SetSetting(engine::GameObject* setting) {
    _setting = setting;
    if (setting == nullptr) {
        return;
    }
    // Walks up through all ancestors, so a panel nested at any depth below this layer keeps its
    // place. Only when the walk ends at the root without meeting this object is the panel moved.
    for (engine::GameObject* p = setting->Parent(); p != nullptr; p = p->Parent()) {
        if (p == &Owner()) {
            return;
        }
    }
    setting->SetParent(&Owner());
}

void Popups::SetBlindActive(bool flag) {
    if (_blind != nullptr) {
        _blind->SetActive(flag);
    }
}

void Popups::OpenFunctionCheckPopup(std::function<void()> func, std::string_view description) {
    // The callback is moved on only after a successful push; otherwise it is dropped with the call
    // and never runs.
    if (Push(ObjectOf(_functionCheckPopup), "_functionCheckPopup")) {
        _functionCheckPopup->SetEvent(std::move(func), description);
    }
}

void Popups::OpenSetting() {
    Push(_setting, "_setting");
}

void Popups::OpenGetManaPopup() {
    Push(_getManaPopup, "_getManaPopup");
}

void Popups::OpenStore() {
    Push(_store, "_store");
}

void Popups::ShowMessageBoard(std::string_view str, float offDelay) {
    // The board bypasses Push, so the missing reference has to be checked and logged here.
    if (_messageBoard == nullptr) {
        GetRuntime().Log().Error("popup _messageBoard is not in this scene");
        return;
    }
    _messageBoard->Owner().SetActive(true);
    _messageBoard->SetMessageBoard(str, offDelay);
}

void Popups::ShowBlindMessage(std::string_view message) {
    if (Push(ObjectOf(_blindMessage), "_blindMessage")) {
        _blindMessage->SetUI(message);
    }
}

void Popups::OpenNonconnectionRewardPopup() {
    if (_nonConnectionRewardPopup == nullptr) {
        GetRuntime().Log().Error("popup _nonConnectionRewardPopup is not in this scene");
        return;
    }
    _nonConnectionRewardPopup->SetActive(true);
}

void Popups::OpenAlba20Msg() {
    Push(_alba20Msg, "_alba20Msg");
}

void Popups::OpenExitPopup() {
    Push(ObjectOf(_exitPanel), "_exitPanel");
    // Does not depend on the push: the game is saved even when the exit panel is missing or
    // already open.
    if (Save* save = Save::Instance()) {
        save->SaveAll();
    }
}

void Popups::SetSaveModeOnOff() {
    if (_saveModePopup != nullptr) {
        _saveModePopup->SetActive(!_saveModePopup->ActiveSelf());
    }
}

void Popups::OpenAchievementPopup() {
    Push(_achievementPopup, "_achievementPopup");
}

void Popups::OpenAttendancePopup() {
    Push(_attendancePopup, "_attendancePopup");
}

void Popups::OpenExplanationPopup() {
    Push(_explanationPopup, "_explanationPopup");
}

// The worker popup takes its arguments once its screen exists; until then the scene holds an empty popup
// and only the push happens.
void Popups::OpenAlbaReinforcementPopup(AlbaData& /*albaData*/) {
    Push(_albaReinforcementPopup, "_albaReinforcementPopup");
}

void Popups::OpenAdsCheckPopup(std::function<void()> adEvent, eAdType adType, std::string_view icon,
                               std::string_view description, bool isTutorial) {
    if (Push(_adsCheckPopup, "_adsCheckPopup")) {
        // The reference is a plain object, so the component is looked up on each opening. Without
        // it the popup is still shown, but the arguments are dropped.
        if (auto* popup = _adsCheckPopup->GetComponent<AdsCheckPopup>()) {
            popup->SetAds(std::move(adEvent), adType, icon, description, isTutorial);
        }
    }
}

void Popups::OpenGetGoldAdsPopup(double gold) {
    if (Push(_getGoldAdsPopup, "_getGoldAdsPopup")) {
        if (auto* popup = _getGoldAdsPopup->GetComponent<GetGoldAdsPopup>()) {
            popup->SetGold(gold);
        }
    }
}

void Popups::OpenChainStorePopup() {
    Push(_chainStorePopup, "_chainStorePopup");
}

void Popups::OpenCloudSavePopup() {
    Push(_cloudSavePopup, "_cloudSavePopup");
}

void Popups::OpenRatingPopup() {
    Push(_ratingPopup, "_ratingPopup");
}

void Popups::ShowConfirmPopup(std::string_view str) {
    if (Push(ObjectOf(_confirmPopup), "_confirmPopup")) {
        _confirmPopup->SetUI(str);
    }
}
