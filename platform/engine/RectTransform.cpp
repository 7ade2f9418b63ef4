#include "platform/engine/RectTransform.h"

#include <algorithm>

#include "platform/engine/Camera.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace engine {

void RectTransform::StretchToParent() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    anchoredPosition = {};
    sizeDelta = {};
}

Canvas* RectTransform::GetCanvas() const {
    return Owner().GetComponentInParent<Canvas>();
}

Rect RectTransform::CanvasRect() const {
    if (Canvas* own = Owner().GetComponent<Canvas>()) {
        return own->RootRect();
    }
    const GameObject* parent = Owner().Parent();
    const RectTransform* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    const Rect p = parentRect ? parentRect->CanvasRect() : Rect{};

    const Vec2 refMin{p.x + p.width * anchorMin.x, p.y + p.height * anchorMin.y};
    const Vec2 refMax{p.x + p.width * anchorMax.x, p.y + p.height * anchorMax.y};
    const Vec2 size{refMax.x - refMin.x + sizeDelta.x, refMax.y - refMin.y + sizeDelta.y};
    const Vec2 pivotPoint{refMin.x + (refMax.x - refMin.x) * pivot.x + anchoredPosition.x,
                          refMin.y + (refMax.y - refMin.y) * pivot.y + anchoredPosition.y};
    // Scale grows the rectangle around its pivot, as popups do when they pop in.
    const Vec3& scale = GetTransform().localScale;
    const Vec2 scaled{size.x * scale.x, size.y * scale.y};
    return {pivotPoint.x - scaled.x * pivot.x, pivotPoint.y - scaled.y * pivot.y, scaled.x, scaled.y};
}

Rect RectTransform::ScreenRect() const {
    const Canvas* canvas = GetCanvas();
    const Rect r = CanvasRect();
    if (!canvas) {
        return r;
    }
    const Vec2 a = canvas->CanvasToScreen({r.x, r.y});
    const Vec2 b = canvas->CanvasToScreen({r.XMax(), r.YMax()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

}  // namespace engine
