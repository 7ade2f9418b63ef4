// The making-time booster's button: for 15 minutes the workers make their gifts twice as fast.
#pragma once

#include <string_view>

#include "play/BoosterButton.h"

class MakeGiftTimeBoosterItem : public BoosterButton {
public:
    static constexpr std::string_view DESCRIPTION_TERM = "MakeGiftTimeDes1";

protected:
    const Kind& GetKind() const override;
    CoroutineItem& Item(CoroutineProcessManager& manager) const override;
    void StartBoosterProcess(CoroutineProcessManager& manager) const override;
};
