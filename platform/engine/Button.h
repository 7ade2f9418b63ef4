// A clickable UI control. Press, release and click reach listeners only while it is interactable.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace engine {

class Button : public Component {
public:
    Button() { SetWantsUpdate(false); }

    bool interactable = true;
    Event<> onClick;
    Event<> onPress;
    Event<> onRelease;

    bool IsPressed() const { return _pressedBy >= 0; }

    // The pointer paths of the UI system and the automation script both come through here.
    void PointerDown(int fingerId);
    void PointerUp(int fingerId, bool stillOver);
    void Click();

private:
    int _pressedBy = -1;
};

}  // namespace engine
