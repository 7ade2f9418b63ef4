// The fourth goal: hire the first worker and collect its first gift, led by the pointer through the
// menu, the worker panel and the worker's popup to the gift in the world.
#pragma once

#include "tutorial/Tutorial.h"

class Save;
class TutorialObjectFollowObjPos;

class Tutorial4 : public Tutorial {
public:
    static constexpr std::string_view CLEAR_TERM = "TutorialClearMessage4";
    static constexpr int STEP_CNT = 5;

    // Whether step `step` (1 to 5) is done. A later step's condition counts for the earlier ones, so a
    // player who is ahead of the pointer passes the remaining steps one check each.
    bool CheckCondition(int step) const;
    void SetTutorial(TutorialController* tutorialCtrl, std::string_view title,
                     std::string_view condition) override;
    void TutorialClear() override;

    TutorialObjectFollowObjPos* _steps = nullptr;

protected:
    void OnDisable() override;
    engine::Process Watch() override;

private:
    // The first world worker's gift, looked up when the pointer goes there: the figure appears with the hire.
    void PointAtGift();

    Save* _save = nullptr;
};
