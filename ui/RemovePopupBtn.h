// Put on close buttons: closes the top popup, with the button sound.
#pragma once

#include "platform/engine/Component.h"

class RemovePopupBtn : public engine::Component {
public:
    RemovePopupBtn() { SetWantsUpdate(false); }

    void OnClickRemovePopup();
    void PlayButtonSound();

protected:
    // Binds itself to the button on its object, so the button must be added first.
    void Awake() override;
};
