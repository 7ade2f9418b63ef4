// A sprite drawn in the world at its object's position, seen through the camera.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/SpriteNote.h"

namespace engine {

class SpriteRenderer : public Component {
public:
    SpriteRenderer() { SetWantsUpdate(false); }

    std::string sprite;
    // The host's own note on `sprite`, for drawing.
    mutable SpriteNote spriteNote;
    Color color = Color::White();
    // World units at scale 1, centred on the object.
    Vec2 size{1.0f, 1.0f};
    bool flipX = false;
    // Higher draws later (on top); equal orders draw farther objects first.
    int sortingOrder = 0;
};

}  // namespace engine
