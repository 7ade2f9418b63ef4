// The gold-per-second read-out of the tap screen, and the one place that computes what the hired
// workers' gift making is worth per second (the game state's GPS).
#pragma once

#include <string_view>

#include "platform/engine/Component.h"

namespace engine {
class Text;
}

class AssetData;

class GoldPerSec : public engine::Component {
public:
    static constexpr std::string_view PER_SEC_TERM = "per_sec";

    // Σ over hired workers of gift price × making-time factor ÷ seconds per gift.
    static double WorkersGoldPerSec(const AssetData& assets, float makeGiftTimeCoef);
    // Stores WorkersGoldPerSec in the game state. Call wherever the gift prices, the make-gift levels or
    // the making-time factor change.
    static void RefreshGPS();

    void UpdateScreen();

    // Scene reference, set by the scene builder.
    engine::Text* gpsDisplay = nullptr;

protected:
    void Awake() override { SetWantsUpdate(false); }
};
