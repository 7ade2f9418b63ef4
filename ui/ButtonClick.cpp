/*
 * Hooks the button's press and release to swap the object's scale between the pressed size and the
 * one recorded in Start.
 */
#include "ui/ButtonClick.h"

#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

void ButtonClick::Awake() {
    _btn = Owner().GetComponent<engine::Button>();
    if (_btn == nullptr) {
        GetRuntime().Log().Error("press feedback on '" + Owner().Name() + "' has no button");
        return;
    }
    _btn->onPress.AddListener([this] { OnPress(); });
    _btn->onRelease.AddListener([this] { OnRelease(); });
}

void ButtonClick::Start() {
    _originSize = GetTransform().localScale;
}

// The handlers use _btn unchecked, because they are registered only after Awake has found it.
void ButtonClick::OnPress() {
    if (_btn->interactable) {
        GetTransform().localScale = {_ScaleX, _ScaleY, _ScaleZ};
    }
}

void ButtonClick::OnRelease() {
    if (_btn->interactable) {
        GetTransform().localScale = _originSize;
    }
}
