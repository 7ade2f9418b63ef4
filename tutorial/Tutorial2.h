// The second goal: raise Santa to level 10, led by the pointer from the menu button to Santa's panel and
// its upgrade button.
#pragma once

#include "tutorial/Tutorial.h"

namespace engine {
class Image;
}

class Save;
class TutorialObjectFollowObjPos;

class Tutorial2 : public Tutorial {
public:
    static constexpr std::string_view CLEAR_TERM = "TutorialClearMessage2";
    static constexpr float LEVEL_FILL_STEP = 0.1f;

    void SetTutorial(TutorialController* tutorialCtrl, std::string_view title,
                     std::string_view condition) override;
    void TutorialClear() override;

    TutorialObjectFollowObjPos* _steps = nullptr;
    engine::Image* img_fill = nullptr;

protected:
    void OnDisable() override;
    engine::Process Watch() override;

private:
    void FillLevel();

    Save* _save = nullptr;
};
