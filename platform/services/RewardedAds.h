// The rewarded-video advertising service: the operations the game's ad manager uses. Every callback runs
// on the main thread in a later frame, never inside the call that caused it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace services {

// The rewarded callbacks; an empty one is not called.
struct RewardedAdCallbacks {
    std::function<void()> loaded;
    std::function<void(const std::string& reason)> loadFailed;
    std::function<void()> displayed;
    std::function<void()> displayFailed;
    std::function<void()> clicked;
    std::function<void()> hidden;
    std::function<void()> rewardReceived;
    std::function<void()> revenuePaid;
};

class RewardedAds {
public:
    virtual ~RewardedAds() = default;

    virtual void SetSdkKey(std::string_view key) = 0;
    // `initialized` runs once the service is ready to load.
    virtual void Initialize(std::function<void()> initialized) = 0;
    // Replaces any callbacks registered before; callbacks already on their way to the main thread are
    // dropped once unregistered.
    virtual void RegisterRewardedCallbacks(RewardedAdCallbacks callbacks) = 0;
    virtual void UnregisterRewardedCallbacks() = 0;
    // Answers with `loaded` or `loadFailed`.
    virtual void LoadRewardedAd(std::string_view adUnitId) = 0;
    virtual bool IsRewardedAdReady(std::string_view adUnitId) const = 0;
    // Answers with `displayed`, then `rewardReceived` when watched to the end and `hidden` when closed; or
    // with `displayFailed`.
    virtual void ShowRewardedAd(std::string_view adUnitId) = 0;
};

// The service of a host that has no advertisements: nothing ever loads, so nothing is ever ready.
class NoRewardedAds final : public RewardedAds {
public:
    void SetSdkKey(std::string_view /*key*/) override {}
    void Initialize(std::function<void()> /*initialized*/) override {}
    void RegisterRewardedCallbacks(RewardedAdCallbacks /*callbacks*/) override {}
    void UnregisterRewardedCallbacks() override {}
    void LoadRewardedAd(std::string_view /*adUnitId*/) override {}
    bool IsRewardedAdReady(std::string_view /*adUnitId*/) const override { return false; }
    void ShowRewardedAd(std::string_view /*adUnitId*/) override {}
};

}  // namespace services
