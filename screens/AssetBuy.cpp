/*
 * Fills a shop's rows from the table of its asset kind, then repaints the rows and the footer
 * totals in a loop that starts again at each showing. The footer is computed from the save on each
 * pass, so it follows purchases and sales without being told of them. Sell-all takes two steps:
 * OnClickAllSell counts and prices the eligible rows for a question, and SellAll, run on
 * agreement, picks the rows afresh and sells them.
 */
#include "screens/AssetBuy.h"

#include <string>

#include "core/ConvertUnit.h"
#include "core/GameServices.h"
#include "core/Save.h"
#include "data/AssetKinds.h"
#include "economy/AssetData.h"
#include "platform/engine/Text.h"
#include "platform/services/Localization.h"
#include "play/NumberText.h"
#include "screens/AssetItem.h"
#include "screens/TermText.h"
#include "ui/Popups.h"
#include "ui/UIManager.h"

namespace {

std::string Total(std::string_view term, double gold) {
    return GameServices::Localization().Get(term) + " : " +
           ConvertUnit::ConvertCash(gold, AssetBuy::TOTAL_UNIT_CNT, true);
}

void SetText(engine::Text* text, const std::string& value) {
    if (text != nullptr) {
        text->SetText(value);
    }
}

}  // namespace

void AssetBuy::Init() {
    const AssetKind& kind = AssetKinds::Of(_assetType);
    for (size_t i = 0; i < _items.size(); ++i) {
        const int index = static_cast<int>(i);
        // A row with no matching picture still gets its name and price, with an empty picture
        // name. The name term is the kind's name followed by the row index, so row 3 ends in "3".
        const std::string icon = i < spr_icons.size() ? spr_icons[i] : std::string();
        _items[i]->Init(icon, std::string(kind.name) + std::to_string(index), _assetType, kind.Price(index),
                        index);
    }
}

void AssetBuy::OnEnable() {
    AssetPanel::OnEnable();
    // A hidden panel's process stops with it; each showing starts the refresh afresh.
    StartProcess(RefreshProcess());
}

engine::Process AssetBuy::RefreshProcess() {
    while (true) {
        // Updating before waiting gives a newly shown panel its figures without a full period's
        // delay.
        UpdateScreen();
        co_await engine::WaitSeconds(REFRESH_PERIOD);
    }
}

void AssetBuy::UpdateScreen() {
    for (AssetItem* item : _items) {
        item->UpdateUI();
    }
    const Save* save = Save::Instance();
    if (save == nullptr) {
        return;
    }
    const AssetData& assets = save->GetAssetData();
    const double purchase = assets.TotalPurchasePrice(_assetType);
    const double earned = assets.TotalEarnedPrice(_assetType);
    SetText(txt_oldTotalPrice, Total(TOTAL_PURCHASE_PRICE_TERM, purchase));
    // The current value is cost plus earnings: 500 paid and 120 earned shows 620.
    SetText(txt_nowTotalPrice, Total(TOTAL_CURRENT_PRICE_TERM, purchase + earned));
    SetText(txt_totalEarnedPrice, Total(TOTAL_EARNED_PRICE_TERM, earned));
    if (AssetKinds::Of(_assetType).HasGiftBuff()) {
        SetText(
            txt_totalGiftBuff,
            TermText::WithValue(TOTAL_GIFT_BUFF_TERM, NumberText::Grouped(assets.TotalGiftBuff(_assetType))));
    }
}

bool AssetBuy::Sellable(const AssetItem& item) const {
    // The comparison is strict: an item at exactly 10.0 stays, one at 10.5 goes.
    return item.EarnedPrice() > ALL_SELL_MIN_EARNED;
}

int AssetBuy::AllSellCount() const {
    int count = 0;
    for (const AssetItem* item : _items) {
        count += Sellable(*item) ? 1 : 0;
    }
    return count;
}

double AssetBuy::AllSellProceeds() const {
    double proceeds = 0.0;
    for (const AssetItem* item : _items) {
        if (Sellable(*item)) {
            proceeds += item->OldPrice() + item->EarnedPrice();
        }
    }
    return proceeds;
}

void AssetBuy::OnClickAllSell() {
    const int count = AllSellCount();
    UIManager* ui = UIManager::Instance();
    if (count == 0 || ui == nullptr || ui->_popups == nullptr) {
        return;
    }
    // Selling a whole shop cannot be undone, so the player sees what goes and what it pays first.
    const std::string proceeds = ConvertUnit::ConvertCash(AllSellProceeds(), TOTAL_UNIT_CNT, true);
    const std::string question =
        TermText::Replace(TermText::WithValue(ALL_SELL_CHECK_TERM, std::to_string(count)), "#", proceeds);
    // The count and sum in the question are fixed here, while SellAll tests each row again. An
    // item that passes the threshold while the question is open is therefore sold too.
    ui->_popups->OpenFunctionCheckPopup([this] { SellAll(); }, question);
}

void AssetBuy::SellAll() {
    for (AssetItem* item : _items) {
        if (Sellable(*item)) {
            item->OnClickSell(true);
        }
    }
    Save* save = Save::Instance();
    if (save != nullptr && AssetKinds::Of(_assetType).HasGiftBuff()) {
        // Placed after the loop so it runs once for the whole sale, not once per row.
        save->SetAlbaTick();
    }
    AssetPanel::OnClickAllSell();
    UpdateScreen();
}
