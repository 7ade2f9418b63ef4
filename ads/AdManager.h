// The one way to a rewarded advertisement: starts the advertising network, keeps one advertisement
// loaded (retrying failed loads with a growing delay), shows one on request and runs the caller's reward
// only when the network reports it earned, counting it for the game state and the achievements.
#pragma once

#include <functional>
#include <string_view>

#include "core/Singleton.h"
#include "data/GameEnums.h"

class AdManager : public Singleton<AdManager> {
public:
    static constexpr std::string_view NOT_READY_TERM = "NotReadyAds";
    static constexpr float NOT_READY_SECONDS = 2.0f;
    // Retries wait 2^min(MAX_RETRY_EXPONENT, failures so far + 1) seconds.
    static constexpr int MAX_RETRY_EXPONENT = 6;

    // `rewardEvent` runs later, when the reward of the shown advertisement is earned; when none is ready
    // the player is told and the callback is dropped.
    void ShowAd(std::function<void()> rewardEvent, eAdType type);
    void LoadRewardedAd();

    // The delay before the retry that follows a failure, with `failuresBefore` failures in a row before it.
    static double RetryDelay(int failuresBefore);

    bool HasLoaded() const { return _bLoading; }
    int LoadFailedCount() const { return _loadFailedCnt; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RegisterCallbacks();
    void OnLoaded();
    void OnLoadFailed();
    void OnRewardReceived();

    std::function<void()> _rewardEvent;
    bool _bLoading = false;
    int _loadFailedCnt = 0;
    bool _started = false;
};
