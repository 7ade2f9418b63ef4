// The offline reward: after time away the popup pays for the minutes away (at most a day) from the gold
// per tap and the workers' gift prices, plainly or tripled for a rewarded advertisement. It lives outside
// the popup stack and closes only through its two buttons.
#pragma once

#include <string_view>

#include "ads/RewardGuard.h"
#include "platform/engine/Component.h"

namespace engine {
class Text;
}

class NonConnectRewardPopup : public engine::Component {
public:
    static constexpr float GPC_REWARD_RATIO = 0.02f;
    static constexpr float GPS_REWARD_RATIO = 0.01f;
    static constexpr float REWARD_RATIO = 1.0f / 3.0f;
    static constexpr int DAY_SECONDS = 1440;  // the cap, in minutes
    static constexpr int AD_FACTOR = 3;
    static constexpr int SHOWN_UNIT_CNT = 2;
    static constexpr int PAID_UNIT_CNT = 3;
    static constexpr float PAID_SECONDS = 2.0f;
    static constexpr float PAID_WITH_AD_SECONDS = 3.0f;
    static constexpr std::string_view REWARD_TERM = "Reward";
    static constexpr std::string_view GET_GOLD_TERM = "Get@Gold";

    NonConnectRewardPopup() { SetWantsUpdate(false); }

    // The plain reward for `gapMinutes` away: 0 when there is none, never negative, NaN or infinite.
    static double Reward(double gpcWithBuff, double goldPerSec, double gapMinutes);

    void OnClickGetReward();
    void OnClickGetRewardx3();

    double RewardValue() const { return reward; }

    // Scene references.
    engine::Text* txt_reward = nullptr;
    engine::Text* txt_reward3x = nullptr;

protected:
    void OnEnable() override;

private:
    void ComputeReward();
    void Pay(double gold, float seconds);

    double reward = 0.0;
    bool _computed = false;
    // One offer pays once, whichever button or late advertisement answer comes second.
    bool _paid = false;
    RewardGuard _guard;
};
