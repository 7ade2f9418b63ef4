// The last goal: use each of the five boosters once, for free. The stored progress names the booster to
// use next, so the steps rebuild themselves from it on every start, and the boosters' controls appear
// one by one as the progress passes them.
#pragma once

#include <array>

#include "tutorial/Tutorial.h"

class TutorialObjectFollowObjPos;

class Tutorial6 : public Tutorial {
public:
    static constexpr std::string_view CLEAR_TERM = "TutorialClearMessage6";
    // Each control shows once the stored progress is above its threshold: auto-click, gift price, making
    // time, the mission's booster and its super booster.
    static constexpr std::array<int, 5> ACTIVE_THRESHOLDS{0, 2, 3, 4, 5};
    static constexpr double SUPER_POINTER_SETTLE_SECONDS = 1.0;

    // Shows the booster controls the stored progress allows and hides the others.
    void CheckActive();
    void TutorialClear() override;

    TutorialObjectFollowObjPos* _steps = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;
    engine::Process Watch() override;

private:
    void SetCondition(std::string_view text);
    // Waits until the stored progress is above `value`.
    static engine::Process WaitForSavePointAbove(int value);
};
