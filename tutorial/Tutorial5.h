// The fifth goal: complete one click mission. The mission tells the panel through its tutorial callback,
// which is set only while the panel is shown.
#pragma once

#include "tutorial/Tutorial.h"

class TutorialObjectFollowObjPos;

class Tutorial5 : public Tutorial {
public:
    static constexpr std::string_view CLEAR_TERM = "TutorialClearMessage5";

    void TutorialClear() override;

    TutorialObjectFollowObjPos* _steps = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;
    engine::Process Watch() override;
};
