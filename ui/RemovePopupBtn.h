// Put on close buttons: closes the top popup, with the button sound.
#pragma once

#include "platform/engine/Component.h"

class RemovePopupBtn : public engine::Component {
public:
    RemovePopupBtn() { SetWantsUpdate(false); }

    void OnClickRemovePopup();
    void PlayButtonSound();
};
