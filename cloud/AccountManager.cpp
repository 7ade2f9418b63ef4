/*
 * Signs the player in, first with the games platform and then with the cloud sign-in, which needs
 * the platform's ID token. No login state is kept here: each query asks the services again, and an
 * absent service counts as signed out. Answers arrive as a bool, which RunEither turns into one of
 * the caller's two callbacks.
 */
#include "cloud/AccountManager.h"

#include <utility>

#include "core/GameServices.h"
#include "platform/services/CloudAuth.h"
#include "platform/services/GamesPlatform.h"

namespace {
// An empty callback is skipped, because calling an empty std::function throws.
void RunEither(bool ok, const AccountManager::Action& success, const AccountManager::Action& fail) {
    const AccountManager::Action& action = ok ? success : fail;
    if (action) {
        action();
    }
}
}  // namespace

// Registration happens here because Start compares this object with Instance().
void AccountManager::Awake() {
    SetWantsUpdate(false);
    RegisterSingleton();
}

void AccountManager::Start() {
    // A reload's copy is on its way out; the surviving manager signed in at the first start.
    if (Instance() == this) {
        Login();
    }
}

bool AccountManager::IsPlatformLogin() const {
    const services::GamesPlatform* platform = GameServices::GamesPlatform();
    return platform != nullptr && platform->IsAuthenticated();
}

bool AccountManager::IsCloudLogin() const {
    return !UID().empty();
}

std::string AccountManager::UID() const {
    const services::CloudAuth* auth = GameServices::CloudAuth();
    return auth != nullptr ? auth->CurrentUid() : std::string();
}

void AccountManager::Login() {
    LoginWithAction(nullptr, nullptr);
}

void AccountManager::LoginWithAction(Action loginSuccessEvent, Action loginFailEvent) {
    services::GamesPlatform* platform = GameServices::GamesPlatform();
    if (platform == nullptr) {
        GetRuntime().Log().Write("no games platform in this host");
        // Answered in a later frame, as a platform would, so callers never see the callback inside the call.
        Invoke([fail = std::move(loginFailEvent)] { RunEither(false, nullptr, fail); }, 0.0);
        return;
    }
    // The lambda owns both callbacks and doesn't capture this manager, so a late answer doesn't
    // touch it.
    platform->Authenticate([success = std::move(loginSuccessEvent),
                            fail = std::move(loginFailEvent)](bool ok) { RunEither(ok, success, fail); });
}

void AccountManager::CloudLoginWithCredential(Action loginSuccessEvent, Action loginFailEvent) {
    services::GamesPlatform* platform = GameServices::GamesPlatform();
    services::CloudAuth* auth = GameServices::CloudAuth();
    std::string token = platform != nullptr ? platform->IdToken() : std::string();
    // An absent platform gives an empty token, so it ends here too, as does an absent cloud
    // sign-in, all with the same log line.
    if (token.empty() || auth == nullptr) {
        GetRuntime().Log().Write(CREDENTIAL_NULL_LOG);
        return;
    }
    auth->SignInWithIdToken(std::move(token),
                            [success = std::move(loginSuccessEvent),
                             fail = std::move(loginFailEvent)](bool ok) { RunEither(ok, success, fail); });
}
