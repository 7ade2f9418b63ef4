/*
 * Runs the worker panel and its offer to extend auto-sell for all eligible workers at once. While
 * enabled, a process refreshes the slots and the offer from the save and the timers. A press
 * counts eligible workers, checks the mana and opens a confirmation, whose callback pays and adds
 * the time. Init must run first, since without the save no worker counts as eligible.
 */
#include "screens/AlbaBuy.h"

#include <chrono>
#include <string>

#include "core/GameServices.h"
#include "core/Save.h"
#include "core/Util.h"
#include "economy/AlbaData.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Text.h"
#include "platform/services/Localization.h"
#include "screens/AlbaReinforcementPopup.h"
#include "screens/PanelAlba.h"
#include "screens/TermText.h"
#include "ui/Popups.h"
#include "ui/UIManager.h"
#include "world/AlbaAutoSellTimers.h"

namespace {

std::string Term(std::string_view term) {
    return GameServices::Localization().Get(term);
}

// The term with "@" the worker count and "#" the hours each one gets.
std::string AllAutoSellText(int cnt) {
    // Integer division drops a partial hour: 90 minutes would read as 1.
    constexpr int hours = AlbaConfig::AUTOSELL_TIME_WITH_MANA / 60;
    return TermText::Replace(TermText::WithValue(AlbaBuy::ALL_AUTO_SELL_TERM, std::to_string(cnt)), "#",
                             std::to_string(hours));
}

Popups* PopupsOfUi() {
    UIManager* ui = UIManager::Instance();
    return ui != nullptr ? ui->_popups : nullptr;
}

}  // namespace

void AlbaBuy::Init() {
    _save = Save::Instance();
    if (_save == nullptr) {
        return;
    }
    // Slot i shows worker i, so the order of the slots is the worker index; empty slots are
    // skipped.
    for (size_t i = 0; i < _albas.size(); ++i) {
        if (_albas[i] != nullptr) {
            _albas[i]->Init(_save->GetAssetData().Alba(static_cast<int>(i)));
        }
    }
}

void AlbaBuy::OnEnable() {
    AssetPanel::OnEnable();
    if (_allAlbaAutoSellParent != nullptr) {
        _allAlbaAutoSellParent->SetActive(true);
    }
    // The handle is kept because the process loops forever and OnDisable has to stop it.
    _refresh = StartProcess(RefreshProcess());
}

void AlbaBuy::OnDisable() {
    AssetPanel::OnDisable();
    StopProcess(_refresh);
}

engine::Process AlbaBuy::RefreshProcess() {
    while (true) {
        // Updating before the wait spares the panel a period with old content.
        UpdateScreen();
        co_await engine::WaitSeconds(REFRESH_PERIOD);
    }
}

void AlbaBuy::UpdateScreen() {
    const AlbaAutoSellTimers* timers = AlbaAutoSellTimers::Instance();
    for (size_t i = 0; i < _albas.size(); ++i) {
        if (PanelAlba* slot = _albas[i]) {
            slot->UpdateUI();
            slot->SetAutoSellTag(timers != nullptr && timers->IsRemainedTime(static_cast<int>(i)));
        }
    }
    const int cnt = GetSellAbleAlbaCnt();
    if (txt_allAutoSellDescription != nullptr) {
        txt_allAutoSellDescription->SetText(AllAutoSellText(cnt));
    }
    if (txt_allAutoSellManaPrice != nullptr) {
        // The price equals the worker count, one mana each: 3 eligible workers cost 3.
        txt_allAutoSellManaPrice->SetText(std::to_string(cnt));
    }
    if (btn_allAutoSell != nullptr) {
        btn_allAutoSell->interactable = cnt > 0;
    }
}

bool AlbaBuy::IsSellAble(const AlbaData& alba) {
    const AlbaAutoSellTimers* timers = AlbaAutoSellTimers::Instance();
    // Without timers a worker counts as having no time left, so the level alone decides.
    const AlbaAutoSellTimers::Span left =
        timers != nullptr ? timers->RemainedTime(alba.Index()) : AlbaAutoSellTimers::Span{0};
    // The opening level itself qualifies, but time left exactly equal to the threshold does not.
    return alba.Level() >= AlbaConfig::ALBA_AUTO_SELL_OPEN_LEVEL &&
           left < AlbaReinforcementPopup::AUTO_SELL_OFFER_BELOW;
}

std::vector<int> AlbaBuy::GetSellAbleAlba() const {
    std::vector<int> indices;
    if (_save == nullptr) {
        return indices;
    }
    for (int i = 0; i < AlbaConfig::ALBA_CNT; ++i) {
        if (IsSellAble(_save->GetAssetData().Alba(i))) {
            indices.push_back(i);
        }
    }
    return indices;
}

int AlbaBuy::GetSellAbleAlbaCnt() const {
    return static_cast<int>(GetSellAbleAlba().size());
}

void AlbaBuy::OnClickAllAutoSell() {
    const int cnt = GetSellAbleAlbaCnt();
    Popups* popups = PopupsOfUi();
    if (cnt == 0 || _save == nullptr || popups == nullptr) {
        return;
    }
    // With 3 eligible workers, 2 mana leads to the store offer and 3 to the confirmation.
    if (_save->Mana() < cnt) {
        AlbaReinforcementPopup::OfferStore(AlbaReinforcementPopup::NOT_ENOUGH_MANA_TERM);
        return;
    }
    const std::string description = AllAutoSellText(cnt) + "\n" + Term(COST_TERM) + " : " + Term(MANA_TERM) +
                                    Util::GetColorStr("blue", std::to_string(cnt)) + Term(COUNT_TERM);
    // The callback captures this panel by pointer, so the panel must still exist when the player
    // confirms.
    popups->OpenFunctionCheckPopup([this, cnt] { BuyAllAutoSell(cnt); }, description);
}

// The price is what was counted at the press; the workers are those eligible now.
void AlbaBuy::BuyAllAutoSell(int paidCnt) {
    AlbaAutoSellTimers* timers = AlbaAutoSellTimers::Instance();
    if (_save == nullptr || timers == nullptr) {
        return;
    }
    // Taken only after the checks above, so missing timers cost no mana.
    _save->SubtractMana(paidCnt);
    // The list is built once before the loop, so adding time to one worker cannot change which
    // others are visited.
    for (const int index : GetSellAbleAlba()) {
        timers->AddTime(index, std::chrono::minutes(AlbaConfig::AUTOSELL_TIME_WITH_MANA));
    }
    if (Popups* popups = PopupsOfUi()) {
        popups->ShowMessageBoard(AllAutoSellText(paidCnt), ALL_AUTO_SELL_MESSAGE_SECONDS);
    }
    // Shows the new tags, count and price now instead of at the next periodic refresh.
    UpdateScreen();
}
