// The third goal: gather the gold for the first worker, shown on a progress bar.
#pragma once

#include "tutorial/Tutorial.h"

namespace engine {
class Image;
}

class Save;

class Tutorial3 : public Tutorial {
public:
    static constexpr std::string_view CLEAR_TERM = "TutorialClearMessage3";

    void SetTutorial(TutorialController* tutorialCtrl, std::string_view title,
                     std::string_view condition) override;
    void TutorialClear() override;

    engine::Image* img_fill = nullptr;

protected:
    engine::Process Watch() override;

private:
    double _alba1LevelUpCost = 0.0;
    Save* _save = nullptr;
};
