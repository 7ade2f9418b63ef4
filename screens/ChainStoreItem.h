// One chain store of the chain-store popup: bought once, its till then fills every second and is
// emptied into the gold by hand, with its button resting a moment after each collection.
#pragma once

#include <string_view>

#include "platform/engine/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class ChainStoreItem : public engine::Component {
public:
    // The collect button rests this long after a collection.
    static constexpr double GET_EARNED_BTN_DELAY = 1.2;
    static constexpr float MESSAGE_SECONDS = 2.0f;
    static constexpr int PRICE_UNIT_CNT = 2;
    static constexpr int EARNED_PER_SEC_UNIT_CNT = 1;
    static constexpr int EARNED_UNIT_CNT = 3;
    static constexpr std::string_view NAME_TERM_STEM = "ChainStore";
    static constexpr std::string_view PURCHASE_PRICE_TERM = "PurchasePrice";
    static constexpr std::string_view SEC_TERM = "Sec";
    static constexpr std::string_view GET_GOLD_TERM = "Get@Gold";

    void Init(int index);
    void SetTextUI();
    // Every second while the popup is shown: the till, or whether the gold covers the price.
    void Refresh();
    // Nothing happens unless the gold covers the price; a store is bought once.
    void OnClickPurchase();
    void OnClickGetEarned();
    // Pays the till into the gold and starts it again from one second's earning.
    void GetEarned();
    void EnableGetEarnedBtn();

    int Index() const { return _index; }
    bool IsPurchased() const { return _bPurchased; }
    double Earned() const;

    // Scene references, set by the scene builder.
    engine::Image* img_santaIcon = nullptr;
    engine::Image* img_buildingIcon = nullptr;
    engine::Image* img_santaNotPurchaseIcon = nullptr;
    engine::Image* img_buildingNotPurchaseIcon = nullptr;
    engine::Text* txt_name = nullptr;
    engine::Text* txt_price = nullptr;
    engine::Text* txt_description = nullptr;
    engine::Text* txt_earned = nullptr;
    engine::GameObject* _notPurchased = nullptr;
    engine::GameObject* _beforePurchase = nullptr;
    engine::GameObject* _purchased = nullptr;
    engine::Button* btn_purchase = nullptr;
    engine::Button* btn_getEarned = nullptr;

protected:
    void Awake() override { SetWantsUpdate(false); }

private:
    void ShowEarned();

    int _index = 0;
    bool _bPurchased = false;
};
