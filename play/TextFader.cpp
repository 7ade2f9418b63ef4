#include "play/TextFader.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Text.h"

void TextFader::Awake() {
    _text = Owner().GetComponent<engine::Text>();
    // Idle faders cost nothing a frame; a fade switches the update on while it runs.
    SetWantsUpdate(false);
}

void TextFader::FadeTo(float alpha, float duration) {
    if (_text == nullptr) {
        return;
    }
    if (duration <= 0.0f) {
        Kill();
        SetAlpha(alpha);
        return;
    }
    _from = _text->color.a;
    _to = alpha;
    _duration = duration;
    _elapsed = 0.0f;
    _startFrame = GetRuntime().FrameCount();
    _fading = true;
    SetWantsUpdate(true);
}

void TextFader::Kill() {
    _fading = false;
    SetWantsUpdate(false);
}

void TextFader::SetAlpha(float alpha) {
    if (_text != nullptr) {
        _text->color.a = engine::Clamp01(alpha);
    }
}

void TextFader::Update() {
    // The frame that started the fade has already been shown at the starting opacity.
    if (GetRuntime().FrameCount() == _startFrame) {
        return;
    }
    _elapsed += static_cast<float>(GetRuntime().DeltaTime());
    const float t = engine::Clamp01(_elapsed / _duration);
    SetAlpha(engine::Lerp(_from, _to, t));
    if (t >= 1.0f) {
        Kill();
    }
}
