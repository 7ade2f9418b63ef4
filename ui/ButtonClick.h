// Press feedback of a button: scales it up while pressed and back on release, while it is interactable.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {
class Button;
}

class ButtonClick : public engine::Component {
public:
    ButtonClick() { SetWantsUpdate(false); }

    float _ScaleX = 1.05f;
    float _ScaleY = 1.05f;
    float _ScaleZ = 1.0f;

protected:
    // Binds itself to the button on its object, so the button must be added first.
    void Awake() override;
    void Start() override;

private:
    void OnPress();
    void OnRelease();

    engine::Vec3 _originSize{1.0f, 1.0f, 1.0f};
    engine::Button* _btn = nullptr;
};
