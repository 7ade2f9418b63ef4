// The settings button of the main screen.
#pragma once

#include "platform/engine/Component.h"

class OptionBtn : public engine::Component {
public:
    OptionBtn() { SetWantsUpdate(false); }

    // Opens the setting panel.
    void OnClickSetting();
};
