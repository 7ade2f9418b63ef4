// What the advertisement stand-ins share: one rewarded advertisement at a time that is loaded, shown,
// watched or closed, with every callback delivered through the runtime's main-thread queue. The
// subclasses decide when a load ends and how a shown advertisement plays.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/services/RewardedAds.h"

namespace engine {
class Runtime;
}

namespace services {

class StandInAds : public RewardedAds {
public:
    // Callbacks go through this runtime's main-thread queue, whose queued work dies with the runtime, so
    // the stand-in must outlive it. Attached before the first request.
    void Attach(engine::Runtime* runtime) { _runtime = runtime; }

    void SetSdkKey(std::string_view key) override { _sdkKey = key; }
    void Initialize(std::function<void()> initialized) override;
    void RegisterRewardedCallbacks(RewardedAdCallbacks callbacks) override;
    void UnregisterRewardedCallbacks() override;
    void LoadRewardedAd(std::string_view adUnitId) override;
    bool IsRewardedAdReady(std::string_view adUnitId) const override;
    void ShowRewardedAd(std::string_view adUnitId) override;

    const std::string& SdkKey() const { return _sdkKey; }
    bool IsLoadPending() const { return _loadPending; }
    bool IsShowing() const { return _showing; }
    int LoadRequests() const { return _loadRequests; }
    int ShowRequests() const { return _showRequests; }

protected:
    // A load was asked for; the subclass ends it with CompleteLoad, now or later.
    virtual void BeginLoad() = 0;
    // The advertisement is on the screen; the subclass ends it with Reward (if watched to the end), then
    // Close.
    virtual void BeginShow() = 0;
    // Whether a loaded advertisement may be shown now; false makes it report not ready.
    virtual bool Offers() const { return true; }
    // Whether showing fails instead of playing.
    virtual bool DisplayFails() const { return false; }

    // The pending load ends: loaded, or failed with a reason.
    void CompleteLoad(bool ok, std::string reason = {});
    void Reward();
    void Close();

private:
    void Deliver(std::function<void(const RewardedAdCallbacks&)> call);
    engine::Runtime& Runtime() const;

    engine::Runtime* _runtime = nullptr;
    std::string _sdkKey;
    RewardedAdCallbacks _callbacks;
    // Raised by every (un)registration, so callbacks queued for earlier listeners are dropped.
    uint64_t _generation = 0;
    bool _loaded = false;
    bool _loadPending = false;
    bool _showing = false;
    bool _rewarded = false;
    int _loadRequests = 0;
    int _showRequests = 0;
};

}  // namespace services
