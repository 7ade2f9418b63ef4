// The platform games service: signs the local player in and vouches for them with an ID token.
#pragma once

#include <functional>
#include <string>

namespace services {

class GamesPlatform {
public:
    virtual ~GamesPlatform() = default;

    // Signs the local player in; `done(signedIn)` runs on the main thread in a later frame, never inside
    // this call.
    virtual void Authenticate(std::function<void(bool)> done) = 0;
    virtual bool IsAuthenticated() const = 0;
    // A fresh ID token of the signed-in player; empty when none can be made.
    virtual std::string IdToken() const = 0;
};

}  // namespace services
