// The root of a UI tree: screen-space canvases scale from a reference resolution, world-space canvases
// sit in the world and are seen through the camera.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

enum class eRenderMode { ScreenSpaceOverlay, WorldSpace };

class Canvas : public Component {
public:
    Canvas() { SetWantsUpdate(false); }

    eRenderMode renderMode = eRenderMode::ScreenSpaceOverlay;
    Vec2 referenceResolution{1920.0f, 1080.0f};
    // 0 matches the width, 1 the height; in between blends them logarithmically.
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;
    // World-space canvases: world units per canvas unit.
    float worldUnitsPerPixel = 0.01f;

    // Screen pixels per canvas unit for a screen-space canvas.
    float ScaleFactor() const;
    // The canvas's full rectangle in its own units.
    Rect RootRect() const;
    // A point in canvas units to screen pixels.
    Vec2 CanvasToScreen(Vec2 canvasPoint) const;
    Vec2 ScreenToCanvas(Vec2 screenPoint) const;
};

}  // namespace engine
