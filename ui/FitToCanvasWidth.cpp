/*
 * Shrinks a panel that is too wide for its canvas each time it is enabled.
 */
#include "ui/FitToCanvasWidth.h"

#include "platform/engine/Canvas.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"

// Never enlarges: a panel 1000 wide on a canvas of 840 has 800 available and gets 0.8, while one
// of 700 stays at 1.
float FitToCanvasWidth::ScaleFor(float width, float canvasWidth) {
    const float available = canvasWidth - 2.0f * SIDE_MARGIN;
    if (width <= 0.0f || available <= 0.0f || width <= available) {
        return 1.0f;
    }
    return available / width;
}

void FitToCanvasWidth::OnEnable() {
    const auto* rect = Owner().GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = rect != nullptr ? rect->GetCanvas() : nullptr;
    if (canvas == nullptr) {
        return;
    }
    const float scale = ScaleFor(rect->LocalRect().width, canvas->RootRect().width);
    engine::Vec3& own = GetTransform().localScale;
    own = {scale, scale, own.z};
}
