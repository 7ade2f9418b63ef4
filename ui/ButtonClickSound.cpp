/*
 * Plays the ButtonClick effect on every click of the button on the same object.
 */
#include "ui/ButtonClickSound.h"

#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "ui/SoundManager.h"

void ButtonClickSound::Awake() {
    auto* button = Owner().GetComponent<engine::Button>();
    if (button == nullptr) {
        GetRuntime().Log().Error("click sound on '" + Owner().Name() + "' has no button");
        return;
    }
    button->onClick.AddListener([] {
        // Looked up at each click, so a missing sound manager only leaves that click silent.
        if (SoundManager* sound = SoundManager::Instance()) {
            sound->SoundPlay(eEffectSound::ButtonClick, false);
        }
    });
}
