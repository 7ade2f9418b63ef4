// One place of the world map: its price on the buy button, and whether the player has built it, which
// is stored so that a place is paid for once.
#pragma once

#include <string_view>

#include "platform/engine/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class WorldMap : public engine::Component {
public:
    // Stored bool per place: "WorldMap_Purchased" + index.
    static constexpr std::string_view PURCHASED_KEY = "WorldMap_Purchased";

    // Scene set-up: the buy button's object and the picture shown once the place is built.
    void SetParts(engine::Text* cost, engine::GameObject* purchaseButton, engine::GameObject* purchased);

    // Keeps the index and writes the place's price.
    void Init(int index);
    // Shows the place as built or still for sale, from the store.
    void CheckPurchased();
    bool IsPurchased() const;
    void StorePurchased();

protected:
    void Awake() override { SetWantsUpdate(false); }

private:
    engine::Text* txt_cost = nullptr;
    engine::GameObject* btn_purchase = nullptr;
    engine::GameObject* _purchased = nullptr;
    int _index = 0;
};
