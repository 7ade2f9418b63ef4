// The hosted sign-in of the cloud save: exchanges the platform's ID token for a user id.
#pragma once

#include <functional>
#include <string>

namespace services {

class CloudAuth {
public:
    virtual ~CloudAuth() = default;

    // `done(signedIn)` runs on the main thread in a later frame, never inside this call.
    virtual void SignInWithIdToken(std::string idToken, std::function<void(bool)> done) = 0;
    // The signed-in user's id; empty when nobody is signed in.
    virtual std::string CurrentUid() const = 0;
};

}  // namespace services
