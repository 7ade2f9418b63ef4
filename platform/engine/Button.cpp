/*
 * Follows the one finger holding the button, so other fingers can neither press nor release it
 * meanwhile.
 */
#include "platform/engine/Button.h"

namespace engine {

void Button::PointerDown(int fingerId) {
    if (!interactable || !IsEffective() || _pressedBy >= 0) {
        return;
    }
    _pressedBy = fingerId;
    onPress.Invoke();
}

void Button::PointerUp(int fingerId, bool stillOver) {
    if (_pressedBy != fingerId) {
        return;
    }
    // Cleared before the test below, so a button disabled during a press does not stay held.
    _pressedBy = -1;
    if (!interactable || !IsEffective()) {
        return;
    }
    onRelease.Invoke();
    if (stillOver) {
        onClick.Invoke();
    }
}

void Button::Click() {
    if (interactable && IsEffective()) {
        onClick.Invoke();
    }
}

}  // namespace engine
