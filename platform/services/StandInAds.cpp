/*
 * Keeps the life of one rewarded advertisement in a few flags: a load makes it ready, a showing
 * uses it up, then reward and close follow. The flags change at once, while listeners hear of it
 * later from the main-thread queue. Subclasses act in BeginLoad and BeginShow and report back
 * through CompleteLoad, Reward and Close, which ignore calls that do not fit the current state.
 */
#include "platform/services/StandInAds.h"

#include <stdexcept>
#include <utility>

#include "platform/engine/Runtime.h"

namespace services {

engine::Runtime& StandInAds::Runtime() const {
    if (_runtime == nullptr) {
        throw std::logic_error("the advertisement stand-in has no runtime");
    }
    return *_runtime;
}

void StandInAds::Deliver(std::function<void(const RewardedAdCallbacks&)> call) {
    // The generation is captured when queued and compared when run: a callback queued at 1 is
    // dropped if an unregistration has since raised it to 2.
    Runtime().MainQueue().Post([this, generation = _generation, call = std::move(call)] {
        if (generation == _generation) {
            call(_callbacks);
        }
    });
}

void StandInAds::Initialize(std::function<void()> initialized) {
    if (initialized) {
        Runtime().MainQueue().Post(std::move(initialized));
    }
}

void StandInAds::RegisterRewardedCallbacks(RewardedAdCallbacks callbacks) {
    ++_generation;
    _callbacks = std::move(callbacks);
}

void StandInAds::UnregisterRewardedCallbacks() {
    ++_generation;
    _callbacks = {};
}

void StandInAds::LoadRewardedAd(std::string_view /*adUnitId*/) {
    ++_loadRequests;
    // One load at a time answers; a second request while one is under way is the same request.
    if (_loadPending) {
        return;
    }
    // Set before BeginLoad, because a subclass may finish the load inside it and CompleteLoad
    // returns early when none is pending.
    _loadPending = true;
    BeginLoad();
}

bool StandInAds::IsRewardedAdReady(std::string_view /*adUnitId*/) const {
    return _loaded && !_showing && Offers();
}

void StandInAds::ShowRewardedAd(std::string_view /*adUnitId*/) {
    ++_showRequests;
    if (!IsRewardedAdReady({}) || DisplayFails()) {
        // A failed showing uses the advertisement up, as the networks do.
        _loaded = false;
        Deliver([](const RewardedAdCallbacks& c) {
            if (c.displayFailed) {
                c.displayFailed();
            }
        });
        return;
    }
    _loaded = false;
    _showing = true;
    _rewarded = false;
    // Posted before BeginShow, so a subclass that rewards or closes immediately still queues those
    // callbacks after this one.
    Deliver([](const RewardedAdCallbacks& c) {
        if (c.displayed) {
            c.displayed();
        }
    });
    BeginShow();
}

void StandInAds::CompleteLoad(bool ok, std::string reason) {
    if (!_loadPending) {
        return;
    }
    _loadPending = false;
    _loaded = ok;
    Deliver([ok, reason = std::move(reason)](const RewardedAdCallbacks& c) {
        if (ok && c.loaded) {
            c.loaded();
        } else if (!ok && c.loadFailed) {
            c.loadFailed(reason);
        }
    });
}

void StandInAds::Reward() {
    // At most one reward per showing, and none once it is closed.
    if (!_showing || _rewarded) {
        return;
    }
    _rewarded = true;
    Deliver([](const RewardedAdCallbacks& c) {
        if (c.rewardReceived) {
            c.rewardReceived();
        }
    });
}

void StandInAds::Close() {
    if (!_showing) {
        return;
    }
    _showing = false;
    Deliver([](const RewardedAdCallbacks& c) {
        if (c.hidden) {
            c.hidden();
        }
    });
}

}  // namespace services
