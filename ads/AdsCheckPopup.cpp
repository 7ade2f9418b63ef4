/*
 * Keeps the callback given to SetAds until the player confirms, while cancelling just closes the
 * popup. Each SetAds replaces the callback and the contents, so one popup serves different offers.
 * Scene references left null are skipped.
 */
#include "ads/AdsCheckPopup.h"

#include <string>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "ui/PopupMgr.h"

void AdsCheckPopup::SetAds(std::function<void()> adEvent, eAdType type, std::string_view icon,
                           std::string_view description, bool isTutorial) {
    _adEvent = std::move(adEvent);
    _adType = type;
    if (img_titleIcon != nullptr) {
        img_titleIcon->sprite = std::string(icon);
    }
    if (txt_description != nullptr) {
        txt_description->SetText(description);
    }
    if (_adsBanner != nullptr) {
        _adsBanner->SetActive(!isTutorial);
    }
}

void AdsCheckPopup::OnClickShowAd() {
    // RemovePopup names no target, so it comes before the callback; afterwards it could hit a
    // popup that the callback has opened.
    if (PopupMgr* mgr = PopupMgr::Instance()) {
        mgr->RemovePopup();
    }
    // A copy: the callback may open this popup again and replace the stored one while it runs.
    if (std::function<void()> adEvent = _adEvent) {
        adEvent();
    }
}

void AdsCheckPopup::OnClickRemovePopup() {
    if (PopupMgr* mgr = PopupMgr::Instance()) {
        mgr->RemovePopup();
    }
}
