// Base of the popups that dim the screen behind them: showing one turns the shared dimmer on, hiding one
// turns it off. Subclasses that override either handler call this one first.
#pragma once

#include "platform/engine/Component.h"

class PopupsChild : public engine::Component {
public:
    PopupsChild() { SetWantsUpdate(false); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};
