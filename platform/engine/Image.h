// A UI picture: a sprite by name, tinted, optionally filled partly (gauges, cool-downs).
#pragma once

#include <string>

#include "platform/engine/Graphic.h"
#include "platform/engine/SpriteNote.h"

namespace engine {

enum class eImageType { Simple, Filled };
enum class eFillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
public:
    std::string sprite;
    // The host's own note on `sprite`, for drawing.
    mutable SpriteNote spriteNote;
    eImageType type = eImageType::Simple;
    eFillMethod fillMethod = eFillMethod::Horizontal;
    // Horizontal: 0 fills from the left; Vertical: 0 from the bottom; Radial360: 0 starts at the top.
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1.0f;
    bool preserveAspect = false;

    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }
};

}  // namespace engine
