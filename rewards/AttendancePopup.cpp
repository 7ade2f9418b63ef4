/*
 * Loads the stored count of claims when the popup is enabled, then draws the button, its label and
 * the day marks from that count and the clock. A click asks the clock again, pays, raises the
 * count, reports the claim to the clock and stores the count. Whether a claim is due comes from
 * TimeManager alone.
 */
#include "rewards/AttendancePopup.h"

#include <string>

#include "ads/AdTerms.h"
#include "core/GameServices.h"
#include "core/Save.h"
#include "core/SaveKey.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Text.h"
#include "platform/store/Preferences.h"
#include "time/TimeManager.h"
#include "ui/Localize.h"

bool AttendancePopup::IsDue() {
    // With no clock nothing is due, so the button is off and a click pays nothing.
    const TimeManager* clock = TimeManager::Instance();
    return clock != nullptr && clock->IsAbleAttendance();
}

void AttendancePopup::OnEnable() {
    PopupsChild::OnEnable();
    _attendanceCnt = GameServices::ReadIntInRange(SaveKey::AttendanceCnt, 0, CYCLE_DAYS);
    // A finished cycle shows its seven marks until the next claim is due, which starts a new one.
    if (_attendanceCnt >= CYCLE_DAYS && IsDue()) {
        // Only the count in memory restarts; the stored 7 stays until the next claim writes 1 over
        // it.
        _attendanceCnt = 0;
    }
    UpdateUI();
}

void AttendancePopup::UpdateUI() {
    const bool due = IsDue();
    if (btn_attendance != nullptr) {
        btn_attendance->interactable = due;
    }
    Localize::ShowTerm(txt_attendance, due ? ATTEND_TERM : ATTEND_DONE_TERM);
    for (int i = 0; i < CYCLE_DAYS; ++i) {
        if (engine::Text* day = txt_days[static_cast<size_t>(i)]) {
            day->SetText(AdTerms::WithValue(DAY_TERM, std::to_string(i + 1)));
        }
        if (engine::GameObject* mark = _dayAttendanceObjs[static_cast<size_t>(i)]) {
            mark->SetActive(i < _attendanceCnt);
        }
    }
}

void AttendancePopup::OnClickAttendance() {
    if (!IsDue()) {
        return;
    }
    // Paid before the count goes up, because the count of earlier claims is the zero-based row: 6
    // pays the seventh row, 10 Mana and 2 Golden Mana.
    GetReward(_attendanceCnt);
    ++_attendanceCnt;
    if (TimeManager* clock = TimeManager::Instance()) {
        clock->AttendanceComplete();
    }
    store::Preferences& prefs = GameServices::Prefs();
    prefs.SetInt(SaveKey::AttendanceCnt, _attendanceCnt);
    prefs.Flush();
    UpdateUI();
}

void AttendancePopup::GetReward(int attendanceCnt) {
    Save* save = Save::Instance();
    if (save == nullptr || attendanceCnt < 0 || attendanceCnt >= CYCLE_DAYS) {
        return;
    }
    const DayReward& day = DAY_REWARDS[static_cast<size_t>(attendanceCnt)];
    save->AddMana(day.mana);
    std::string notice = AdTerms::WithValue(GET_MANA_TERM, std::to_string(day.mana));
    if (day.goldenMana > 0) {
        save->AddGoldenMana(day.goldenMana);
        notice += "\n" + AdTerms::WithValue(GET_GOLDEN_MANA_TERM, std::to_string(day.goldenMana));
    }
    AdTerms::Notice(notice, REWARD_SECONDS);
}
