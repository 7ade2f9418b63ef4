/*
 * Makes a button close whatever popup is on top of the stack, which need not be the one the button
 * sits on. Awake binds one click listener that plays the sound and then pops, and either step is
 * skipped when its manager is missing.
 */
#include "ui/RemovePopupBtn.h"

#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "ui/PopupMgr.h"
#include "ui/SoundManager.h"

void RemovePopupBtn::OnClickRemovePopup() {
    if (PopupMgr* mgr = PopupMgr::Instance()) {
        mgr->RemovePopup();
    }
}

void RemovePopupBtn::PlayButtonSound() {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->SoundPlay(eEffectSound::ButtonClick, false);
    }
}

void RemovePopupBtn::Awake() {
    auto* button = Owner().GetComponent<engine::Button>();
    if (button == nullptr) {
        GetRuntime().Log().Error("close button '" + Owner().Name() + "' has no button to bind to");
        return;
    }
    button->onClick.AddListener([this] {
        PlayButtonSound();
        OnClickRemovePopup();
    });
}
