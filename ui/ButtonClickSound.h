// Gives its button the click sound.
#pragma once

#include "platform/engine/Component.h"

class ButtonClickSound : public engine::Component {
public:
    ButtonClickSound() { SetWantsUpdate(false); }

protected:
    // Binds itself to the button on its object, so the button must be added first.
    void Awake() override;
};
