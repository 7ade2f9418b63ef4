// The auto-click booster's button: for 15 minutes the game taps by itself about ten times a second.
#pragma once

#include <string_view>

#include "play/BoosterButton.h"

class AutoClickItem : public BoosterButton {
public:
    static constexpr std::string_view DESCRIPTION_TERM = "AutoClickDes1";

protected:
    const Kind& GetKind() const override;
    CoroutineItem& Item(CoroutineProcessManager& manager) const override;
    void StartBoosterProcess(CoroutineProcessManager& manager) const override;
};
