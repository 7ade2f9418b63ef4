#include "rewards/NonConnectRewardPopup.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ads/AdManager.h"
#include "ads/AdTerms.h"
#include "core/ConvertUnit.h"
#include "core/GameServices.h"
#include "core/Save.h"
#include "core/Util.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Text.h"
#include "platform/store/Preferences.h"
#include "time/TimeManager.h"

namespace {

constexpr double FLOAT_MAX = std::numeric_limits<float>::max();
constexpr double GOLD_MAX = std::numeric_limits<double>::max();

// The time-away share is rounded to single precision, as the balance was tuned with. A late game's
// share can lie beyond the single-precision range, where the rounding would make it infinite and pay the
// whole day's cap for a few minutes away; there it keeps its exact value.
double RoundedToFloat(double value) {
    return std::abs(value) <= FLOAT_MAX ? static_cast<double>(static_cast<float>(value)) : value;
}

}  // namespace

double NonConnectRewardPopup::Reward(double gpcWithBuff, double goldPerSec, double gapMinutes) {
    // No time away, the clock set back, or a gap that is no number (which the smaller-of below would
    // otherwise turn into the whole day's cap).
    if (!(gapMinutes > 0.0)) {
        return 0.0;
    }
    const double rate = gpcWithBuff * static_cast<double>(GPC_REWARD_RATIO) +
                        goldPerSec * static_cast<double>(GPS_REWARD_RATIO);
    const double capped = rate * DAY_SECONDS;
    const double uncapped = RoundedToFloat(rate * gapMinutes);
    const double earned = std::min(capped, uncapped);
    // NaN fails this test too.
    if (!(earned > 0.0)) {
        return 0.0;
    }
    return std::min(earned * static_cast<double>(REWARD_RATIO) + 1.0, GOLD_MAX);
}

void NonConnectRewardPopup::OnEnable() {
    if (!_computed) {
        ComputeReward();
    }
}

void NonConnectRewardPopup::ComputeReward() {
    const Save* save = Save::Instance();
    const TimeManager* clock = TimeManager::Instance();
    if (save == nullptr || clock == nullptr) {
        return;
    }
    _computed = true;
    reward = Reward(save->GPCwithBuff(), save->GoldPerSec(), clock->NonconnectionRewardGap());
    if (txt_reward != nullptr) {
        txt_reward->SetText(AdTerms::Get(REWARD_TERM) + " : " +
                            ConvertUnit::ConvertCash(reward, SHOWN_UNIT_CNT, true));
    }
    if (txt_reward3x != nullptr) {
        txt_reward3x->SetText(
            ConvertUnit::ConvertCash(std::min(reward * AD_FACTOR, GOLD_MAX), SHOWN_UNIT_CNT, true));
    }
}

void NonConnectRewardPopup::OnClickGetReward() {
    Pay(reward, PAID_SECONDS);
}

void NonConnectRewardPopup::OnClickGetRewardx3() {
    AdManager* ads = AdManager::Instance();
    if (ads == nullptr || _paid) {
        return;
    }
    ads->ShowAd(_guard.Wrap([this] { Pay(std::min(reward * AD_FACTOR, GOLD_MAX), PAID_WITH_AD_SECONDS); }),
                eAdType::Nonconnectedx3);
}

void NonConnectRewardPopup::Pay(double gold, float seconds) {
    if (_paid) {
        return;
    }
    _paid = true;
    if (Save* save = Save::Instance()) {
        save->AddTeddy(gold, true);
    }
    AdTerms::Notice(
        AdTerms::WithValue(GET_GOLD_TERM,
                           Util::GetColorStr("yellow", ConvertUnit::ConvertCash(gold, PAID_UNIT_CNT, false))),
        seconds);
    if (TimeManager* clock = TimeManager::Instance()) {
        clock->NonconnectionRewardGetComplete();
    }
    GameServices::Prefs().Flush();
    Owner().SetActive(false);
}
