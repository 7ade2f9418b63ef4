// Wraps a callback so that it does nothing once its owner is gone: the sign-in and the cloud answer a
// frame or more later, by when a scene reload may have destroyed the screen that asked. An owner holds
// one as a member.
#pragma once

#include <functional>
#include <memory>
#include <utility>

class CallbackGuard {
public:
    template <typename... Args>
    std::function<void(Args...)> Wrap(std::function<void(Args...)> callback) const {
        return [alive = std::weak_ptr<const int>(_alive), callback = std::move(callback)](Args... args) {
            if (!alive.expired() && callback) {
                callback(args...);
            }
        };
    }

    // Every callback wrapped so far does nothing from now on.
    void Forget() { _alive = std::make_shared<const int>(0); }

private:
    std::shared_ptr<const int> _alive = std::make_shared<const int>(0);
};
