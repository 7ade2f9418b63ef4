/*
 * Switches one booster button between its running and idle looks. Pressability and the running
 * look are separate, so a caller that starts a countdown has to set both; scene references that
 * are null are skipped.
 */
#include "play/QuickItem.h"

#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"

void QuickItem::On() {
    if (myself != nullptr) {
        myself->interactable = true;
    }
}

void QuickItem::Off() {
    if (myself != nullptr) {
        myself->interactable = false;
    }
}

void QuickItem::SetRunning(bool running) {
    if (countText != nullptr) {
        countText->Owner().SetActive(running);
    }
    if (_blind != nullptr) {
        _blind->SetActive(running);
    }
    if (_anim != nullptr) {
        _anim->SetEnabled(running);
    }
    // The pulse may have left the button's image faded; a stopped booster shows it fully opaque.
    if (!running && myself != nullptr) {
        // The pulse is already disabled at this point, so it cannot fade the image again.
        if (auto* image = myself->Owner().GetComponent<engine::Image>()) {
            image->color.a = 1.0f;
        }
    }
}

void QuickItem::SetCount(std::string_view text) {
    if (countText != nullptr) {
        countText->SetText(text);
    }
}
