// One row of an asset shop: the item's picture, name, prices and gift-price buff, its buy and sell
// buttons, and for happiness items the lock until their worker is far enough.
#pragma once

#include <string>
#include <string_view>

#include "data/GameEnums.h"
#include "platform/engine/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class AssetData;
class MenuBtns;

class AssetItem : public engine::Component {
public:
    // The buy button stays away this long after a sale, so a double tap does not buy the item back.
    static constexpr double SHOW_PURCHASE_BTN_DELAY = 1.2;
    static constexpr double SHOW_CARD_DELAY = 2.5;
    static constexpr double RATING_POPUP_DELAY = 5.0;
    static constexpr int BUTTON_PRICE_UNIT_CNT = 2;
    static constexpr int PRICE_UNIT_CNT = 3;
    static constexpr std::string_view PURCHASE_PRICE_TERM = "PurchasePrice";
    static constexpr std::string_view CURRENT_PRICE_TERM = "CurrentPrice";
    static constexpr std::string_view GIFT_BUFF_TERM = "AssetGiftPriceBuff";
    static constexpr std::string_view LOCK_CONDITION_TERM = "AlbaPanel3";
    static constexpr std::string_view ANALYTICS_PREFIX = "Asset_Purchase_";

    // The story card set of an item, as the card list names it.
    static std::string CardSetName(eAssetType type, int index);

    // `nameTerm` is the term of the item's name.
    void Init(std::string_view icon, std::string_view nameTerm, eAssetType type, double price, int index);
    void UpdateUI();
    // Nothing happens unless the gold covers the price.
    void OnClickBuy();
    // A sale from the sell-all button leaves the totals and the earning check to the panel.
    void OnClickSell(bool isAllSell);
    void ShowCard();
    void ShowRatingPopup();
    void ShowPurchaseBtn();

    eAssetType AssetType() const { return _assetType; }
    int Index() const { return _index; }
    double OldPrice() const { return _oldPrice; }
    // The item's value in the holdings now.
    double EarnedPrice() const;

    // Scene references, set by the scene builder.
    engine::GameObject* _purchased = nullptr;
    engine::GameObject* _lock = nullptr;
    engine::Text* txt_lockCondition = nullptr;
    engine::Image* img_icon = nullptr;
    engine::Image* img_base = nullptr;
    engine::Text* txt_name = nullptr;
    engine::Text* txt_purchasedName = nullptr;
    // Its parent is the buy button.
    engine::Text* txt_oldPriceToPurchaseBtn = nullptr;
    engine::Text* txt_oldprice = nullptr;
    engine::Text* txt_nowPrice = nullptr;
    engine::Text* txt_giftBuff = nullptr;

protected:
    void Awake() override { SetWantsUpdate(false); }

private:
    engine::GameObject* PurchaseBtn() const;
    MenuBtns* Menu() const;
    void ShowPurchased();
    void ShowPrice();

    eAssetType _assetType = eAssetType::Deer;
    double _oldPrice = 0.0;
    int _index = 0;
};
