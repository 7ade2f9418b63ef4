// The click sound for controls that bind it themselves.
#pragma once

#include "platform/engine/Component.h"

class PlayButtonSound : public engine::Component {
public:
    PlayButtonSound() { SetWantsUpdate(false); }

    void PlaySound();
};
