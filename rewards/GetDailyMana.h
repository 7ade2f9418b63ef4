// The daily-mana offer: a main-screen button whose popup trades a rewarded advertisement for a random
// amount of Mana or Golden Mana, a limited number of times a day; after each reward the button rests for
// ten minutes, counting down on its face.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "ads/RewardGuard.h"
#include "data/GameEnums.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "ui/LocalizeListener.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class Save;

class GetDailyMana : public engine::Component {
public:
    static constexpr int REST_SECONDS = 600;
    static constexpr int DRAW_RANGE = 100;
    static constexpr float REWARD_SECONDS = 2.5f;
    static constexpr float NO_CHANCE_SECONDS = 1.0f;
    static constexpr std::string_view POPUP_TERM = "getManaPopup";
    static constexpr std::string_view GOT_MANA_TERM = "got_#mana";
    static constexpr std::string_view GOT_GOLDEN_MANA_TERM = "got_gold_#mana";
    static constexpr std::string_view NO_CHANCE_TERM = "DailyManaNoChance";

    struct Prize {
        int drawBelow;  // paid for a draw under this and at or over the row before
        eWealthType wealth;
        int amount;
    };
    static constexpr std::array<Prize, 8> PRIZES{{{20, eWealthType::Mana, 1},
                                                  {60, eWealthType::Mana, 2},
                                                  {75, eWealthType::Mana, 3},
                                                  {83, eWealthType::Mana, 4},
                                                  {90, eWealthType::Mana, 5},
                                                  {97, eWealthType::GoldenMana, 1},
                                                  {99, eWealthType::GoldenMana, 2},
                                                  {DRAW_RANGE, eWealthType::GoldenMana, 3}}};
    // The prize of a draw from 0 to 99.
    static const Prize& PrizeOf(int draw);
    // "mm:ss" of the rest left.
    static std::string RestText(int seconds);

    GetDailyMana();

    void OnGetManaButtonClick();
    void OnGetManaButtonPopupClick();
    // The advertisement's reward: the rest begins and a prize is drawn and paid.
    void GetReward();
    void ChangePopupText();

    // Scene references.
    engine::Button* _button = nullptr;
    engine::Text* _secText = nullptr;
    engine::Text* popupText = nullptr;
    engine::GameObject* _markImg = nullptr;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static bool ChanceRemains();
    void ShowResting();
    void ShowAvailable();
    void StartRest();
    void RestStep();
    void ShowMark();

    Save* _save = nullptr;
    engine::TimerId _rest = 0;
    engine::Event<>::ListenerId _chanceListener = 0;
    LocalizeListener _language;
    RewardGuard _guard;
};
