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

private:
    // What the scale factor was last worked out from, and the factor: every element drawn asks for it
    // several times a frame, and it changes only with the screen or the settings.
    struct ScaleInputs {
        int width = 0;
        int height = 0;
        Vec2 reference;
        float match = -1.0f;
        bool operator==(const ScaleInputs&) const = default;
    };
    mutable ScaleInputs _scaleFor;
    mutable float _scale = 1.0f;
};

}  // namespace engine
