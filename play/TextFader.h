// Fades a UI text's opacity over game time, like the floating amount that fades out after every tap.
#pragma once

#include <cstdint>

#include "platform/engine/Component.h"

namespace engine {
class Text;
}

class TextFader : public engine::Component {
public:
    // Starts from the text's current opacity; a running fade is replaced.
    void FadeTo(float alpha, float duration);
    // Stops a running fade where it is.
    void Kill();
    void SetAlpha(float alpha);
    bool IsFading() const { return _fading; }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Text* _text = nullptr;
    float _from = 0.0f;
    float _to = 0.0f;
    float _duration = 0.0f;
    float _elapsed = 0.0f;
    uint64_t _startFrame = 0;
    bool _fading = false;
};
