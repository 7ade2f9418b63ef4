// The tutorial: six goals shown one at a time on their panels, the first chosen from the game state, the
// controls held back until the player reaches them, and the clear event once the last goal is cleared.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/engine/Component.h"

namespace engine {
class GameObject;
}

class ClickMission;
class Save;
class Tutorial;

// The controls the panels point at and the groups held back while the tutorial runs; the scene hands
// them in, so the panels know the screens only as objects.
struct TutorialTargets {
    // Held back: the menu's kinds after the workers, the quick menu, the workers' menu button.
    engine::GameObject* lockToBtnsParentDuringtutorial = nullptr;
    engine::GameObject* quickMenu = nullptr;
    engine::GameObject* albaBtn = nullptr;
    // The main menu, its buttons and the panels they open.
    engine::GameObject* menuOnBtn = nullptr;
    engine::GameObject* panelMenu = nullptr;
    engine::GameObject* santaBtn = nullptr;
    engine::GameObject* santaPanel = nullptr;
    engine::GameObject* santaUpgrade = nullptr;
    engine::GameObject* albaPanel = nullptr;
    engine::GameObject* firstAlbaEntry = nullptr;
    engine::GameObject* albaReinforcementPopup = nullptr;
    // The click mission and its fill bar.
    ClickMission* clickMission = nullptr;
    engine::GameObject* clickMissionFill = nullptr;
    // The five boosters, in the order the booster tutorial asks for them.
    engine::GameObject* autoClickBtn = nullptr;
    engine::GameObject* giftPriceBoosterBtn = nullptr;
    engine::GameObject* makeGiftTimeBooster = nullptr;
    engine::GameObject* clickMissionBooster = nullptr;
    engine::GameObject* clickMissionSuperBooster = nullptr;
};

class TutorialController : public engine::Component {
public:
    static constexpr int TUTORIAL_CNT = 6;
    static constexpr double CLEAR_EVENT_DELAY = 3.0;
    static constexpr int SANTA_GOAL_LEVEL = 10;
    // The goal amounts of the first and third panels: Santa's first upgrade and the first worker's hire.
    static constexpr double SANTA_GOAL_GOLD = 100.0;
    static constexpr double ALBA_GOAL_GOLD = 10000.0;

    // The first panel for this game state and stored booster-tutorial progress.
    static int FirstIndex(Save& save, int savePoint);
    // The stored booster-tutorial progress.
    static int SavePoint();
    static void WriteSavePoint(int value);
    // The goal line of panel `index`, in the current language.
    static std::string ConditionText(int index);
    static std::string TitleTerm(int index);

    // Begins, or resumes at the first goal not yet reached; `clearEvent` runs 3 s after the last clear.
    void TutorialStart(std::function<void()> clearEvent);
    void PlayNext();
    void SetNextTutorial();
    void PlayClearEvent();

    // The controls held back during the intro and the tutorial, hidden together.
    void HideHeldBack();
    // A finished tutorial: every held-back group and the boosters the booster tutorial hands out.
    void ShowAllHeldBack();

    int CurrentIndex() const { return _currentIndex; }
    const TutorialTargets& Targets() const { return _targets; }

    // Scene references, set by the scene builder.
    std::array<Tutorial*, TUTORIAL_CNT> _tutorials{};
    TutorialTargets _targets;

protected:
    void Awake() override { SetWantsUpdate(false); }

private:
    void ShowPanel(int index, bool shown);

    int _currentIndex = 0;
    std::function<void()> _tutorialClearEvent;
};
