// The store panel: the player's Mana and GoldenMana, one Mana for watching an advertisement, the
// support mail and the banner of the maker's other games.
#pragma once

#include <string_view>

#include "ads/RewardGuard.h"
#include "platform/engine/Event.h"
#include "ui/PopupsChild.h"

namespace engine {
class Text;
}

class StorePanel : public PopupsChild {
public:
    static constexpr std::string_view GET_MANA_TERM = "GetMana";
    static constexpr float GET_MANA_SECONDS = 2.0f;
    static constexpr int AD_MANA = 1;

    void OnClickGetManaWithAds();
    void OnClickAsk();
    void UpdateCounts();

    // Scene references.
    engine::Text* txt_mana = nullptr;
    engine::Text* txt_goldenMana = nullptr;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Event<>::ListenerId _manaListener = 0;
    RewardGuard _guard;
};
