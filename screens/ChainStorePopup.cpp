/*
 * Keeps the store rows and the total text current, and empties the rows' tills on request. The
 * first enable initialises the rows by position; each enable rewrites their texts and starts the
 * refresh loop. The total comes from the saved asset data, not from adding up the rows.
 */
#include "screens/ChainStorePopup.h"

#include <string>

#include "core/ConvertUnit.h"
#include "core/Save.h"
#include "core/Util.h"
#include "economy/AssetData.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Text.h"
#include "screens/ChainStoreItem.h"
#include "screens/TermText.h"
#include "ui/Popups.h"
#include "ui/UIManager.h"

void ChainStorePopup::Init() {
    for (size_t i = 0; i < _items.size(); ++i) {
        _items[i]->Init(static_cast<int>(i));
    }
    ShowTotal();
    _bInit = true;
}

void ChainStorePopup::OnEnable() {
    PopupsChild::OnEnable();
    if (!_bInit) {
        Init();
    }
    for (ChainStoreItem* item : _items) {
        item->SetTextUI();
    }
    StartProcess(RefreshProcess());
}

engine::Process ChainStorePopup::RefreshProcess() {
    while (true) {
        for (ChainStoreItem* item : _items) {
            item->Refresh();
        }
        ShowTotal();
        co_await engine::WaitSeconds(REFRESH_PERIOD);
    }
}

void ChainStorePopup::ShowTotal() {
    const Save* save = Save::Instance();
    if (txt_totalEarned != nullptr && save != nullptr) {
        txt_totalEarned->SetText(ConvertUnit::ConvertCash(save->GetAssetData().ChainStoreTotalEarnedPrice(),
                                                          TOTAL_UNIT_CNT, true));
    }
}

void ChainStorePopup::GetAllChainStoreEarned() {
    const Save* save = Save::Instance();
    // A tap during the rest is ignored silently: a collect at 50.0 rests until about 51.2, so a
    // tap at 51.0 does nothing.
    if (save == nullptr || GetRuntime().Time() < _checkBtnDelayUntil) {
        return;
    }
    const double total = save->GetAssetData().ChainStoreTotalEarnedPrice();
    if (total <= MIN_TOTAL_EARNED) {
        return;
    }
    UIManager* ui = UIManager::Instance();
    if (ui != nullptr && ui->_popups != nullptr) {
        // The message uses the total read before the rows are emptied below.
        const std::string amount =
            Util::GetColorStr("yellow", ConvertUnit::ConvertCash(total, MESSAGE_UNIT_CNT, true));
        ui->_popups->ShowMessageBoard(TermText::WithValue(GET_ALL_TERM, amount), MESSAGE_SECONDS);
    }
    for (ChainStoreItem* item : _items) {
        item->GetEarned();
    }
    ShowTotal();
    // Only a run that reached the rows starts the rest; the early returns leave the deadline
    // alone.
    _checkBtnDelayUntil = GetRuntime().Time() + ALL_EARNED_BTN_DELAY;
}
