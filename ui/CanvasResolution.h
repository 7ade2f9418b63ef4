// On a UI canvas: screens less wide than 3:2 scale the UI by their height, so nothing wide is cut off
// at the sides; wider screens keep the canvas's own match.
#pragma once

#include "platform/engine/Component.h"

class CanvasResolution : public engine::Component {
public:
    static constexpr float NARROW_RATIO = 1.5f;
    static constexpr float MATCH_HEIGHT = 1.0f;

    CanvasResolution() { SetWantsUpdate(false); }

    // The width/height match for a stored screen size, given the scene's own match.
    static float MatchFor(int storedWidth, int storedHeight, float sceneMatch);

protected:
    void Start() override;
};
