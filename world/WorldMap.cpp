/*
 * Shows a place of the map as for sale or built, from a flag kept in the preferences. Init must
 * come first, because its index selects the stored flag as well as the price. StorePurchased
 * writes only the flag; the view changes at the next CheckPurchased.
 */
#include "world/WorldMap.h"

#include "core/ConvertUnit.h"
#include "core/GameServices.h"
#include "core/SaveKey.h"
#include "data/Config.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Text.h"
#include "platform/store/Preferences.h"

void WorldMap::SetParts(engine::Text* cost, engine::GameObject* purchaseButton,
                        engine::GameObject* purchased) {
    txt_cost = cost;
    btn_purchase = purchaseButton;
    _purchased = purchased;
}

void WorldMap::Init(int index) {
    _index = index;
    if (txt_cost != nullptr) {
        txt_cost->SetText(
            ConvertUnit::ConvertCash(Config::CHAINSTORE_PRICE[static_cast<size_t>(index)], 1, true));
    }
}

void WorldMap::CheckPurchased() {
    // Read once, so the picture and the buy button get opposite states.
    const bool purchased = IsPurchased();
    if (_purchased != nullptr) {
        _purchased->SetActive(purchased);
    }
    if (btn_purchase != nullptr) {
        btn_purchase->SetActive(!purchased);
    }
}

bool WorldMap::IsPurchased() const {
    // A place with no stored flag counts as not purchased.
    return GameServices::Prefs().GetBool(SaveKey::Indexed(PURCHASED_KEY, _index), false);
}

void WorldMap::StorePurchased() {
    GameServices::Prefs().SetBool(SaveKey::Indexed(PURCHASED_KEY, _index), true);
}
