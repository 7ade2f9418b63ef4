// The gold-for-advertisement offer: take the amount, or watch an advertisement for five times as much.
// Whenever it closes, by a button, the back key or the advertisement's reward, it pays once.
#pragma once

#include <string_view>

#include "ads/RewardGuard.h"
#include "ui/PopupsChild.h"

namespace engine {
class Text;
}

class GetGoldAdsPopup : public PopupsChild {
public:
    static constexpr std::string_view REWARD_TERM = "Reward";
    static constexpr std::string_view GET_GOLD_TERM = "Get@Gold";
    static constexpr float PAID_SECONDS = 3.0f;
    static constexpr int MAX_UNIT_CNT = 2;

    void SetGold(double gold);
    void OnClickGetReward();
    void OnClickGetRewardWithAds();

    double GoldValue() const { return _goldValue; }

    // Scene references.
    engine::Text* txt_reward = nullptr;
    engine::Text* txt_reward3x = nullptr;
    int _adsCoef = 5;

protected:
    void OnDisable() override;

private:
    double _goldValue = 0.0;
    bool _bSawAds = false;
    // Set by SetGold, spent by the close that pays, so no other hiding pays the same offer again.
    bool _unpaid = false;
    RewardGuard _guard;
};
