// The gift-price booster's button: for 15 minutes every gift sells for twice its price.
#pragma once

#include <string_view>

#include "play/BoosterButton.h"

class GiftPriceBoosterButton : public BoosterButton {
public:
    static constexpr std::string_view DESCRIPTION_TERM = "GiftPriceDes1";

protected:
    const Kind& GetKind() const override;
    CoroutineItem& Item(CoroutineProcessManager& manager) const override;
    void StartBoosterProcess(CoroutineProcessManager& manager) const override;
};
