// Layout of a UI element inside its parent's rectangle: anchors, pivot, anchored position and size.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class Canvas;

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

    // The rectangle in the canvas's own units (reference pixels for a scaled screen canvas).
    Rect CanvasRect() const;
    // The rectangle on screen in pixels, origin bottom left; for a world-space canvas, the bounds of the
    // projected corners.
    Rect ScreenRect() const;
    Canvas* GetCanvas() const;
};

}  // namespace engine
