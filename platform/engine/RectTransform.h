// Layout of a UI element inside its parent's rectangle: anchors, pivot, anchored position and size.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class Canvas;
class GameObject;

class RectTransform : public Component {
public:
    RectTransform() { SetWantsUpdate(false); }

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100.0f, 100.0f};

    // Stretches to the parent's rectangle on both axes.
    void StretchToParent();
    void SetSize(Vec2 size) { sizeDelta = size; }

    // The rectangle in the canvas's own units (reference pixels for a scaled screen canvas). The scale of
    // this object and of every element above it shrinks or grows it around each one's pivot. A parent
    // without a RectTransform is passed through to the element above it.
    Rect CanvasRect() const;
    // The rectangle on screen in pixels, origin bottom left; for a world-space canvas, the bounds of the
    // projected corners.
    Rect ScreenRect() const;
    // The rectangle in this element's own units, before any scale: what a text is laid out in.
    Rect LocalRect() const { return ComputeFrame().local; }
    Canvas* GetCanvas() const;

    // How an element's own units map into canvas units: canvas = origin + scale * local, with the
    // element's pivot at its local origin.
    struct Frame {
        Vec2 origin;
        Vec2 scale{1.0f, 1.0f};
        Rect local;
    };
    // For a walk down the tree that knows the frame above (drawing): this element's frame inside the
    // frame of the nearest element above it; a canvas's own frame; a frame's rectangle on the screen of
    // `canvas` (nullptr: in canvas units). ScreenRect is ScreenRectOf(its frame, GetCanvas()).
    Frame FrameWithin(const Frame& parent) const;
    static Frame CanvasFrame(const Canvas& canvas);
    static Rect ScreenRectOf(const Frame& frame, const Canvas* canvas);

private:
    Frame ComputeFrame() const;
    static Frame ParentFrame(const GameObject& object);
};

}  // namespace engine
