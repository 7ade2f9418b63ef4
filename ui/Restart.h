// The clear-all popup: asks, asks again in its confirmation window, then deletes everything and starts
// a fresh game.
#pragma once

#include "platform/engine/Component.h"

namespace engine {
class GameObject;
}

class Restart : public engine::Component {
public:
    Restart() { SetWantsUpdate(false); }

    void OnClickClearAll();
    // Destroys the popup.
    void OnClickCancel();
    void OnClickClearAllConfirmOK();

    engine::GameObject* clearAllConfirmWin = nullptr;
};
