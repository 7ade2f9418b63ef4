// The main screen's store button: opens the store panel, or says it opens after the tutorial.
#pragma once

#include <string_view>

#include "platform/engine/Component.h"

class StoreBtn : public engine::Component {
public:
    static constexpr std::string_view AFTER_TUTORIAL_TERM = "OpenAfterTutorial";
    static constexpr float AFTER_TUTORIAL_SECONDS = 2.0f;

    StoreBtn() { SetWantsUpdate(false); }

    void OnClickStore();
};
