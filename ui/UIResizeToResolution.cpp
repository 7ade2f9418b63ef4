/*
 * Sets the element's scale once, at Start, from the screen's height over its width.
 */
#include "ui/UIResizeToResolution.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"

float UIResizeToResolution::ScaleFor(float ratio) {
    // A 1920 by 1080 screen has ratio 0.5625 and gives 0.5 / 0.5625, about 0.89.
    return ratio > WIDE_RATIO ? WIDE_RATIO / ratio : 1.0f;
}

void UIResizeToResolution::Start() {
    const engine::ScreenInfo& screen = GetRuntime().GetScreen();
    if (screen.width <= 0) {
        return;
    }
    const float s = ScaleFor(static_cast<float>(screen.height) / static_cast<float>(screen.width));
    // A UI element is flat: its depth scale plays no part.
    GetTransform().localScale = {s, s, 0.0f};
}
