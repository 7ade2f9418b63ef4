/*
 * Layout is worked out afresh on each query: ComputeFrame climbs to the nearest canvas or
 * RectTransform above, recursively, and FrameWithin places each element inside the frame it gets
 * back. ScreenRectOf then turns a frame into a rectangle, in canvas units or in screen pixels.
 * Nothing is cached, so field changes show in the next query.
 */
#include "platform/engine/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace engine {

void RectTransform::StretchToParent() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    anchoredPosition = {};
    // Zero because sizeDelta is added to the anchor span; the pivot stays as it was.
    sizeDelta = {};
}

Canvas* RectTransform::GetCanvas() const {
    return Owner().GetComponentInParent<Canvas>();
}

RectTransform::Frame RectTransform::CanvasFrame(const Canvas& canvas) {
    return {{}, {1.0f, 1.0f}, canvas.RootRect()};
}

RectTransform::Frame RectTransform::ParentFrame(const GameObject& object) {
    for (const GameObject* p = object.Parent(); p != nullptr; p = p->Parent()) {
        // The canvas is tested first, so an object with both components gives its root rectangle
        // and its anchors are ignored.
        if (const Canvas* canvas = p->GetComponent<Canvas>()) {
            return CanvasFrame(*canvas);
        }
        if (const RectTransform* rect = p->GetComponent<RectTransform>()) {
            return rect->ComputeFrame();
        }
    }
    // With nothing above, the parent is an empty rectangle at the origin with scale 1, so anchors
    // have no effect and sizeDelta alone sets the size.
    return {};
}

RectTransform::Frame RectTransform::ComputeFrame() const {
    if (const Canvas* own = Owner().GetComponent<Canvas>()) {
        return CanvasFrame(*own);
    }
    return FrameWithin(ParentFrame(Owner()));
}

RectTransform::Frame RectTransform::FrameWithin(const Frame& parent) const {
    const Rect& p = parent.local;
    const Vec2 refMin{p.x + p.width * anchorMin.x, p.y + p.height * anchorMin.y};
    const Vec2 refMax{p.x + p.width * anchorMax.x, p.y + p.height * anchorMax.y};
    // With a parent 200 wide, anchors 0 and 1 and sizeDelta -20 give a width of 180; equal anchors
    // give sizeDelta itself.
    const Vec2 size{refMax.x - refMin.x + sizeDelta.x, refMax.y - refMin.y + sizeDelta.y};
    const Vec2 pivotPoint{refMin.x + (refMax.x - refMin.x) * pivot.x + anchoredPosition.x,
                          refMin.y + (refMax.y - refMin.y) * pivot.y + anchoredPosition.y};
    const Vec3& own = GetTransform().localScale;
    Frame frame;
    // The pivot point moves by the parent's scale only; the element's own scale acts around that
    // point and is passed down to its children.
    frame.origin = {parent.origin.x + parent.scale.x * pivotPoint.x,
                    parent.origin.y + parent.scale.y * pivotPoint.y};
    frame.scale = {parent.scale.x * own.x, parent.scale.y * own.y};
    // Puts the pivot at local zero: width 100 with pivot 0.5 starts at -50.
    frame.local = {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
    return frame;
}

Rect RectTransform::CanvasRect() const {
    return ScreenRectOf(ComputeFrame(), nullptr);
}

Rect RectTransform::ScreenRect() const {
    return ScreenRectOf(ComputeFrame(), GetCanvas());
}

Rect RectTransform::ScreenRectOf(const Frame& f, const Canvas* canvas) {
    const Vec2 a{f.origin.x + f.scale.x * f.local.x, f.origin.y + f.scale.y * f.local.y};
    const Vec2 b{f.origin.x + f.scale.x * f.local.XMax(), f.origin.y + f.scale.y * f.local.YMax()};
    // A negative scale swaps the corners, so the minimum and absolute difference keep the size
    // non-negative.
    const Rect r{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    if (canvas == nullptr) {
        return r;
    }
    const Vec2 sa = canvas->CanvasToScreen({r.x, r.y});
    const Vec2 sb = canvas->CanvasToScreen({r.XMax(), r.YMax()});
    return {std::min(sa.x, sb.x), std::min(sa.y, sb.y), std::abs(sb.x - sa.x), std::abs(sb.y - sa.y)};
}

}  // namespace engine
