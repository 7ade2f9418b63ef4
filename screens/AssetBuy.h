// An asset shop of the main menu, one kind's row of the asset-kind table: its item rows, the footer of
// the kind's totals refreshed every second while shown, and the sell-all button, which asks first.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/GameEnums.h"
#include "platform/engine/Process.h"
#include "ui/AssetPanel.h"

namespace engine {
class Text;
}
class AssetItem;

class AssetBuy : public AssetPanel {
public:
    // Sell-all leaves an item whose value is still this low or lower, one just bought.
    static constexpr double ALL_SELL_MIN_EARNED = 10.0;
    static constexpr int TOTAL_UNIT_CNT = 3;
    static constexpr std::string_view TOTAL_PURCHASE_PRICE_TERM = "TotalPurchasePrice";
    static constexpr std::string_view TOTAL_CURRENT_PRICE_TERM = "TotalCurrentPrice";
    static constexpr std::string_view TOTAL_EARNED_PRICE_TERM = "TotalEarnedPrice";
    static constexpr std::string_view TOTAL_GIFT_BUFF_TERM = "TotalAssetGiftPriceBuff";
    // "@" the number of items sold, "#" what they pay.
    static constexpr std::string_view ALL_SELL_CHECK_TERM = "AllSellCheck";

    explicit AssetBuy(eAssetType type) : _assetType(type) {}

    // The rows' names, prices and pictures; once, from the main menu's start-up.
    void Init() override;
    void UpdateScreen();
    // Asks before selling every item that has earned more than ALL_SELL_MIN_EARNED; with none, nothing.
    void OnClickAllSell() override;
    // The sale itself, once the player agreed.
    void SellAll();
    // The items sell-all would sell now, and what they would pay.
    int AllSellCount() const;
    double AllSellProceeds() const;

    eAssetType AssetType() const { return _assetType; }
    const std::vector<AssetItem*>& Items() const { return _items; }

    // Scene references, set by the scene builder: the rows in index order and their pictures.
    std::vector<AssetItem*> _items;
    std::vector<std::string> spr_icons;
    engine::Text* txt_oldTotalPrice = nullptr;
    engine::Text* txt_nowTotalPrice = nullptr;
    engine::Text* txt_totalEarnedPrice = nullptr;
    // Empty for the happiness items, which raise no gift price.
    engine::Text* txt_totalGiftBuff = nullptr;

protected:
    void OnEnable() override;

private:
    engine::Process RefreshProcess();
    bool Sellable(const AssetItem& item) const;

    eAssetType _assetType;
};
