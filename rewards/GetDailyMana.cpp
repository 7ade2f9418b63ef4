/*
 * Runs the cycle of offer, advertisement, prize and rest around one number, the seconds left in
 * Save::_getManaSec. Above zero the button rests and clicks are ignored; at zero or below the
 * popup can be opened. The advertisement's callback starts the rest, draws the prize and uses up a
 * chance. The daily chances belong to TimeManager, whose event refreshes the mark and the popup
 * text.
 */
#include "rewards/GetDailyMana.h"

#include <cstdio>

#include "ads/AdManager.h"
#include "ads/AdTerms.h"
#include "core/Save.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Text.h"
#include "time/TimeManager.h"
#include "ui/PopupMgr.h"
#include "ui/Popups.h"
#include "ui/UIManager.h"

namespace {

// Every `placeholder` of `text` becomes `value`.
std::string Replaced(std::string text, char placeholder, std::string_view value) {
    // The search goes on behind the inserted value, so a value that itself holds the placeholder
    // is not replaced again and the loop ends.
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
        text.replace(at, 1, value);
    }
    return text;
}

std::string TermWithCount(std::string_view term, int count) {
    return Replaced(AdTerms::Get(term), '#', std::to_string(count));
}

void SetShown(engine::Text* text, bool shown) {
    if (text != nullptr) {
        text->Owner().SetActive(shown);
    }
}

}  // namespace

GetDailyMana::GetDailyMana() : _language([this] { ChangePopupText(); }) {
    SetWantsUpdate(false);
}

const GetDailyMana::Prize& GetDailyMana::PrizeOf(int draw) {
    // The rows must stay in rising order of drawBelow, since the first limit above the draw wins:
    // 75 is not under 75 but is under 83, so it pays 4 Mana. A draw past the last limit gets the
    // last row.
    for (const Prize& prize : PRIZES) {
        if (draw < prize.drawBelow) {
            return prize;
        }
    }
    return PRIZES.back();
}

std::string GetDailyMana::RestText(int seconds) {
    char text[16];
    // Minutes are not folded into hours: 599 gives "09:59" and 3600 gives "60:00".
    std::snprintf(text, sizeof(text), "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

bool GetDailyMana::ChanceRemains() {
    const TimeManager* clock = TimeManager::Instance();
    return clock != nullptr && clock->GetManaRemainedChanceAday() > 0;
}

void GetDailyMana::Start() {
    _save = Save::Instance();
    if (TimeManager* clock = TimeManager::Instance()) {
        // The clock outlives this button; the button leaves its event when it goes.
        _chanceListener = clock->dailyManaChancesChanged.AddListener([this] {
            ShowMark();
            ChangePopupText();
        });
    }
    _language.Listen(GetRuntime());
    // A rest left in the save goes on from its stored seconds instead of starting over.
    if (_save == nullptr || _save->_getManaSec <= 0) {
        ShowAvailable();
    } else {
        ShowResting();
        StartRest();
    }
    ChangePopupText();
}

void GetDailyMana::OnDestroy() {
    if (TimeManager* clock = TimeManager::Instance(); clock != nullptr && _chanceListener != 0) {
        clock->dailyManaChancesChanged.RemoveListener(_chanceListener);
    }
    _language.Stop();
}

void GetDailyMana::ChangePopupText() {
    if (popupText != nullptr) {
        const TimeManager* clock = TimeManager::Instance();
        popupText->SetText(
            TermWithCount(POPUP_TERM, clock != nullptr ? clock->GetManaRemainedChanceAday() : 0));
    }
}

void GetDailyMana::OnGetManaButtonClick() {
    if (_save == nullptr || _save->_getManaSec > 0) {
        return;
    }
    UIManager* ui = UIManager::Instance();
    if (ui != nullptr && ui->_popups != nullptr) {
        ui->_popups->OpenGetManaPopup();
    }
}

void GetDailyMana::OnGetManaButtonPopupClick() {
    if (_save == nullptr || _save->_getManaSec > 0) {
        return;
    }
    // Chances are checked here and not on the main button, which stays clickable without any; the
    // player then gets a notice instead of an advertisement.
    if (!ChanceRemains()) {
        AdTerms::Notice(AdTerms::Get(NO_CHANCE_TERM), NO_CHANCE_SECONDS);
        return;
    }
    if (AdManager* ads = AdManager::Instance()) {
        ads->ShowAd(_guard.Wrap([this] { GetReward(); }), eAdType::Mana_Random);
    }
}

void GetDailyMana::GetReward() {
    if (_save == nullptr) {
        return;
    }
    ShowResting();
    // Must be set before StartRest, whose first step reads and lowers it at once.
    _save->_getManaSec = REST_SECONDS;
    StartRest();
    if (PopupMgr* mgr = PopupMgr::Instance()) {
        mgr->RemovePopup();
    }
    const Prize& prize = PrizeOf(GetRuntime().GetRandom().Range(0, DRAW_RANGE));
    if (prize.wealth == eWealthType::GoldenMana) {
        _save->AddGoldenMana(prize.amount);
        AdTerms::Notice(TermWithCount(GOT_GOLDEN_MANA_TERM, prize.amount), REWARD_SECONDS);
    } else {
        _save->AddMana(prize.amount);
        AdTerms::Notice(TermWithCount(GOT_MANA_TERM, prize.amount), REWARD_SECONDS);
    }
    if (TimeManager* clock = TimeManager::Instance()) {
        clock->DecreaseAdsDailyManaCnt();
    }
}

void GetDailyMana::ShowResting() {
    if (_button != nullptr) {
        _button->interactable = false;
    }
    SetShown(_secText, true);
    if (_markImg != nullptr) {
        _markImg->SetActive(false);
    }
}

void GetDailyMana::ShowAvailable() {
    if (_button != nullptr) {
        _button->interactable = true;
    }
    SetShown(_secText, false);
    ShowMark();
}

void GetDailyMana::ShowMark() {
    if (_markImg != nullptr) {
        // The mark needs both an ended rest and a chance left, so a change of chances during a
        // rest does not bring it up.
        _markImg->SetActive((_save == nullptr || _save->_getManaSec <= 0) && ChanceRemains());
    }
}

// One step a second on a timer rather than a process: the count goes on while the button is hidden.
void GetDailyMana::StartRest() {
    // Drops a timer still running from the last rest; two of them would take two seconds off the
    // count each second.
    CancelInvoke(_rest);
    RestStep();
    _rest = InvokeRepeating([this] { RestStep(); }, 1.0, 1.0);
}

void GetDailyMana::RestStep() {
    // A reference into the save, so each step changes the stored value. A rest of 600 shows
    // "10:00" at once and leaves 599. The step that reaches 0 frees the button, the next leaves
    // -1, and the one after that stops the timer.
    int& seconds = _save->_getManaSec;
    if (seconds < 0) {
        CancelInvoke(_rest);
        _rest = 0;
        return;
    }
    if (_secText != nullptr) {
        _secText->SetText(RestText(seconds));
    }
    --seconds;
    // Tested after the decrement, so that ShowMark, called through ShowAvailable, already finds
    // the rest over.
    if (seconds == 0) {
        ShowAvailable();
    }
}
