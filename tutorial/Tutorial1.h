// The first goal: gather the gold for Santa's first upgrade, shown on a progress bar.
#pragma once

#include "tutorial/Tutorial.h"

namespace engine {
class Image;
}

class Save;

class Tutorial1 : public Tutorial {
public:
    static constexpr std::string_view CLEAR_TERM = "TutorialClearMessage1";

    void SetTutorial(TutorialController* tutorialCtrl, std::string_view title,
                     std::string_view condition) override;
    void TutorialClear() override;

    engine::Image* img_fill = nullptr;

protected:
    engine::Process Watch() override;

private:
    double _santaLevelUpCost = 0.0;
    Save* _save = nullptr;
};
