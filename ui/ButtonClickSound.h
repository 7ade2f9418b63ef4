// Gives its button the click sound.
#pragma once

#include "platform/engine/Component.h"

class ButtonClickSound : public engine::Component {
public:
    ButtonClickSound() { SetWantsUpdate(false); }

protected:
    void Start() override;
};
