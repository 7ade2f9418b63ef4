/*
 * Runs a loop driven by the advertising callbacks: a load succeeds, ShowAd presents it, and its
 * closing or failure to display starts the next load. A failed load schedules its own retry.
 * ShowAd stores the caller's reward, which OnRewardReceived runs later. Start must come first,
 * since it initializes the network, registers the callbacks and asks for the first load.
 */
#include "ads/AdManager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "ads/AdTerms.h"
#include "ads/EventAnalytics.h"
#include "core/GameServices.h"
#include "core/Save.h"
#include "platform/services/RewardedAds.h"
#include "platform/services/Settings.h"

namespace {
const std::string& AdUnit() {
    return GameServices::Config().adUnitId;
}
}  // namespace

void AdManager::Awake() {
    SetWantsUpdate(false);
    RegisterSingleton();
}

// A duplicate manager leaves here with _started still false, so its OnEnable and OnDisable do not
// touch the registration of the real one.
void AdManager::Start() {
    if (Instance() != this) {
        return;
    }
    _rewardEvent = nullptr;
    services::RewardedAds& ads = GameServices::Ads();
    ads.SetSdkKey(GameServices::Config().adSdkKey);
    ads.Initialize([] {});
    GetRuntime().Log().Write("Ads Initialize");
    _started = true;
    // Registered before the first load is requested, so that its result finds a listener.
    RegisterCallbacks();
    LoadRewardedAd();
    _bLoading = false;
}

// A manager that was disabled and comes back listens again; the first registration is Start's.
void AdManager::OnEnable() {
    if (_started && Instance() == this) {
        RegisterCallbacks();
    }
}

void AdManager::OnDisable() {
    if (_started && Instance() == this) {
        GameServices::Ads().UnregisterRewardedCallbacks();
    }
}

// The callbacks capture this object, which is why OnDisable unregisters them. Closing and failing
// to display both lead to a new load, so that another advertisement can be made ready.
void AdManager::RegisterCallbacks() {
    services::RewardedAdCallbacks callbacks;
    callbacks.loaded = [this] { OnLoaded(); };
    callbacks.loadFailed = [this](const std::string&) { OnLoadFailed(); };
    callbacks.displayFailed = [this] { LoadRewardedAd(); };
    callbacks.hidden = [this] { LoadRewardedAd(); };
    callbacks.rewardReceived = [this] { OnRewardReceived(); };
    GameServices::Ads().RegisterRewardedCallbacks(std::move(callbacks));
}

void AdManager::LoadRewardedAd() {
    GameServices::Ads().LoadRewardedAd(AdUnit());
}

// In a row of failures the waits are 2, 4, 8, 16, 32 and 64 seconds, then 64 each time; a negative
// count is treated as 0.
double AdManager::RetryDelay(int failuresBefore) {
    return std::exp2(std::min(MAX_RETRY_EXPONENT, std::max(0, failuresBefore) + 1));
}

// A success resets the failure count, so the next failure waits 2 seconds again. The flag stays
// set from then on, which is why ShowAd also asks the network whether an advertisement is ready.
void AdManager::OnLoaded() {
    _loadFailedCnt = 0;
    _bLoading = true;
}

void AdManager::OnLoadFailed() {
    GetRuntime().Log().Write("Ads Loaded Fail : " + std::to_string(_loadFailedCnt) + " : " + AdUnit());
    // Taken before the count goes up, because RetryDelay expects the failures that came before
    // this one.
    const double delay = RetryDelay(_loadFailedCnt);
    ++_loadFailedCnt;
    Invoke([this] { LoadRewardedAd(); }, delay);
}

void AdManager::OnRewardReceived() {
    if (!_rewardEvent) {
        return;
    }
    // A copy: the reward may ask for the next advertisement and replace the stored callback.
    std::function<void()> reward = _rewardEvent;
    reward();
    // Counted after the reward has run. Without a game state the player still gets the reward, but
    // neither counter moves.
    if (Save* save = Save::Instance()) {
        save->GetAchievementData().Item(eAchievementConditionType::Ads).AddValue(1);
        save->SaveShowAdCnt();
    }
}

void AdManager::ShowAd(std::function<void()> rewardEvent, eAdType type) {
    services::RewardedAds& ads = GameServices::Ads();
    if (!ads.IsRewardedAdReady(AdUnit()) || !_bLoading) {
        AdTerms::Notice(AdTerms::Get(NOT_READY_TERM), NOT_READY_SECONDS);
        return;
    }
    // Stored before showing, so the callback is in place whenever the network reports the reward.
    _rewardEvent = std::move(rewardEvent);
    ads.ShowRewardedAd(AdUnit());
    EventAnalytics::SendEvent(EventAnalytics::AdsEvent(type));
}
