// The mission card beside the tap area: a number of taps to reach for one hired worker at a time, a
// gold reward, and two 30-second boosters bought with Mana or GoldenMana that count each tap 5 or 10
// times. Nothing of a mission is stored; every start draws a new one.
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "data/AlbaConfig.h"
#include "platform/engine/Component.h"
#include "platform/engine/Process.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class QuickItem;
class Save;

class ClickMission : public engine::Component {
public:
    static constexpr std::array<int, AlbaConfig::ALBA_CNT> GOAL_CLICK_CNT_ARR{100, 110, 120, 130, 140, 150,
                                                                              160, 170, 180, 190, 200};
    static constexpr std::array<float, AlbaConfig::ALBA_CNT> MIN_COEF{3.0f, 2.8f, 2.6f, 2.4f,  2.1f, 1.5f,
                                                                      0.8f, 0.6f, 0.4f, 0.25f, 0.1f};
    static constexpr std::array<float, AlbaConfig::ALBA_CNT> MAX_COEF{4.0f, 3.8f, 3.6f, 3.4f, 3.1f, 2.5f,
                                                                      1.2f, 1.0f, 0.7f, 0.4f, 0.2f};
    static constexpr int BOOSTER_MAX_TIME = 30;
    // The reward is worked out as if the worker were at least at this level.
    static constexpr int REWARD_MIN_LEVEL = 5;
    static constexpr int REWARD_UNITS = 1;
    static constexpr std::string_view REWARD_TERM = "Reward";
    static constexpr std::string_view NO_MANA_TERM = "NonEnoughMana";
    static constexpr std::string_view NO_GOLDEN_MANA_TERM = "NonEnoughGoldenMana";
    static constexpr std::string_view GOTO_STORE_TERM = "GotoStore?";

    // Draws the first mission; once per game start, when the first worker is hired.
    void Init();
    // One manual or automatic tap.
    void Clicked();
    void SetMission();
    void CheckCoef();
    void SetUI();
    void OnClickClickMissionBooster(bool isSuper);
    void SetClickMissionTimerUI(bool isSuper);

    int CurrentAlbaIndex() const { return _currentAlbaIndex; }
    int CurrentClickCnt() const { return _currentClickCnt; }
    int GoalClickCnt() const { return _goalClickCnt; }
    int BoosterCoef() const { return _boosterCoef; }
    double Reward() const { return _reward; }

    // Scene references, set by the scene builder.
    engine::Image* img_albaIcon = nullptr;
    engine::Text* txt_clickCnt = nullptr;
    engine::Text* txt_reward = nullptr;
    engine::Text* txt_rewardCoef = nullptr;
    engine::Text* txt_coef = nullptr;
    engine::Image* img_fill = nullptr;
    engine::GameObject* rt_particlePos = nullptr;
    // Normal, then super.
    std::array<QuickItem*, 2> clickMissionBoosterItem{};
    engine::GameObject* clickMissionItemTimer = nullptr;
    engine::Image* img_manaIconToClickMissionItemTimer = nullptr;
    engine::Text* txt_coefToClickMissionItemTimer = nullptr;
    engine::Text* txt_remainedTimeToClickMissionItemTimer = nullptr;
    // Set by the tutorial; runs after each completed mission.
    std::function<void()> _tutorialEvent;

protected:
    void Awake() override { SetWantsUpdate(false); }

private:
    engine::Process Countdown();
    void StartBooster(bool isSuper);

    Save* _save = nullptr;
    double _reward = 0.0;
    int _currentAlbaIndex = 0;
    int _currentClickCnt = 0;
    int _goalClickCnt = 0;
    int _boosterCoef = 1;
    engine::ProcessHandle _countdown;
};
