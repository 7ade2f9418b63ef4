// Wraps a reward callback so that it does nothing once its owner is gone: the ad manager outlives scene
// reloads, the screens that asked for an advertisement do not. A screen holds one as a member.
#pragma once

#include <functional>
#include <memory>
#include <utility>

class RewardGuard {
public:
    std::function<void()> Wrap(std::function<void()> reward) const {
        return [alive = std::weak_ptr<const int>(_alive), reward = std::move(reward)] {
            if (!alive.expired()) {
                reward();
            }
        };
    }

private:
    std::shared_ptr<const int> _alive = std::make_shared<const int>(0);
};
