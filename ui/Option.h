// Opens and closes a sub-window of the settings and closes its confirmation window.
#pragma once

#include "platform/engine/Component.h"

namespace engine {
class GameObject;
}

class Option : public engine::Component {
public:
    Option() { SetWantsUpdate(false); }

    void OnClickOpen();
    void OnClickClose();
    void CloseConfirmWin();

    // Set by the scene builder; either may be empty.
    engine::GameObject* optionObj = nullptr;
    engine::GameObject* comfirmWin = nullptr;
};
