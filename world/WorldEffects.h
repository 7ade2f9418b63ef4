// The smoke puff and pop sound with which a world figure appears.
#pragma once

#include "platform/engine/Math.h"

class WorldEffects {
public:
    WorldEffects() = delete;

    static void PlaySmokeAndPop(engine::Vec3 pos);
};
