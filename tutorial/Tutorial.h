// Base of the six tutorial panels: a title and a goal line, the controller that leads from one panel to
// the next, and the watching of a goal, checked at once and then every tenth of a second.
#pragma once

#include <functional>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Process.h"

namespace engine {
class Text;
}

class TutorialController;

class Tutorial : public engine::Component {
public:
    static constexpr double CHECK_SECONDS = 0.1;
    static constexpr float CLEAR_MESSAGE_SECONDS = 5.0f;
    static constexpr std::string_view REWARD_COLOR = "yellow";
    static constexpr std::string_view GET_MANA_TERM = "GetMana";
    static constexpr std::string_view GET_GOLDEN_MANA_TERM = "GetGoldenMana";

    // Keeps the controller and writes both labels; the panels add what they read from the game.
    virtual void SetTutorial(TutorialController* tutorialCtrl, std::string_view title,
                             std::string_view condition);
    // The goal is reached: the panels show their message and pay, and the controller moves on.
    virtual void TutorialClear();

    // Scene references, set by the scene builder.
    engine::Text* txt_title = nullptr;
    engine::Text* txt_condition = nullptr;

protected:
    Tutorial() { SetWantsUpdate(false); }

    // Shown: the panel's watching starts; hidden, the engine stops it with the panel.
    void OnEnable() override;
    // The panel's steps, from the first check to the clear.
    virtual engine::Process Watch() = 0;

    // Ends when `done` holds: checked at once, then every CHECK_SECONDS.
    static engine::Process WaitFor(std::function<bool()> done);
    // The clear message on the board, with the reward line "<rewardTerm> 1" in the reward colour below
    // it; an empty reward term shows the message alone.
    static void ShowClearMessage(std::string_view messageTerm, std::string_view rewardTerm);
    // Every open popup closes.
    static void CloseAllPopups();

    TutorialController* _tutorialCtrl = nullptr;
};
