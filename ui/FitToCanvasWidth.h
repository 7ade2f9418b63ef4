// On a panel wider than a narrow screen's canvas (the shops, on 4:3): each time it is shown it shrinks,
// keeping its proportions, until it fits the canvas's width with a margin on each side; where it fits it
// keeps its own size.
#pragma once

#include "platform/engine/Component.h"

class FitToCanvasWidth : public engine::Component {
public:
    // Canvas units left free on each side.
    static constexpr float SIDE_MARGIN = 20.0f;

    FitToCanvasWidth() { SetWantsUpdate(false); }

    // The scale at which a panel `width` wide fits a canvas `canvasWidth` wide.
    static float ScaleFor(float width, float canvasWidth);

protected:
    // The canvas's width follows the screen size stored at the first start, which a window may change
    // between two showings.
    void OnEnable() override;
};
