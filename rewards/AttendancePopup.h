// The attendance popup: one claim a calendar day of the trusted clock, in a seven-day cycle whose last
// day pays more, with a mark for each day of the cycle claimed so far.
#pragma once

#include <array>
#include <string_view>

#include "ui/PopupsChild.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class AttendancePopup : public PopupsChild {
public:
    static constexpr int CYCLE_DAYS = 7;
    static constexpr std::string_view ATTEND_TERM = "Attend";
    static constexpr std::string_view ATTEND_DONE_TERM = "AttendDone";
    static constexpr std::string_view DAY_TERM = "AttendanceDay";
    static constexpr std::string_view GET_MANA_TERM = "GetMana";
    static constexpr std::string_view GET_GOLDEN_MANA_TERM = "GetGoldenMana";
    static constexpr float REWARD_SECONDS = 2.0f;

    struct DayReward {
        int mana;
        int goldenMana;
    };
    // What each claim of the cycle pays, by the count of claims before it.
    static constexpr std::array<DayReward, CYCLE_DAYS> DAY_REWARDS{
        {{2, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0}, {10, 2}}};

    void OnClickAttendance();
    // Pays the claim that follows `attendanceCnt` claims of the cycle; a full cycle pays nothing.
    void GetReward(int attendanceCnt);
    void UpdateUI();

    int AttendanceCount() const { return _attendanceCnt; }

    // Scene references.
    std::array<engine::GameObject*, CYCLE_DAYS> _dayAttendanceObjs{};
    std::array<engine::Text*, CYCLE_DAYS> txt_days{};
    engine::Button* btn_attendance = nullptr;
    engine::Text* txt_attendance = nullptr;

protected:
    void OnEnable() override;

private:
    static bool IsDue();

    int _attendanceCnt = 0;
};
