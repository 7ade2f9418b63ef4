// On a UI element: shrinks it on screens narrower than 2:1, in proportion to how much narrower they are.
#pragma once

#include "platform/engine/Component.h"

class UIResizeToResolution : public engine::Component {
public:
    static constexpr float WIDE_RATIO = 0.5f;

    UIResizeToResolution() { SetWantsUpdate(false); }

    // The scale for a screen of height / width `ratio`.
    static float ScaleFor(float ratio);

protected:
    void Start() override;
};
