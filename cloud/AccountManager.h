// Both sign-ins of the cloud save: the platform games service, and the hosted sign-in that turns the
// platform's ID token into the user id naming the player's place in the cloud.
#pragma once

#include <functional>
#include <string>

#include "core/Singleton.h"

class AccountManager : public Singleton<AccountManager> {
public:
    using Action = std::function<void()>;
    static constexpr const char* CREDENTIAL_NULL_LOG = "Credential Null";

    bool IsPlatformLogin() const;
    bool IsCloudLogin() const;
    // The signed-in user's id, or "" when there is none.
    std::string UID() const;

    // Signs in with the platform and ignores the answer.
    void Login();
    // Signs in with the platform, then runs `loginSuccessEvent` or `loginFailEvent`; either may be empty.
    void LoginWithAction(Action loginSuccessEvent, Action loginFailEvent);
    // Signs in to the hosted sign-in with the platform's ID token. Without a token it logs "Credential
    // Null" and runs neither callback.
    void CloudLoginWithCredential(Action loginSuccessEvent, Action loginFailEvent);

protected:
    void Awake() override;
    void Start() override;
};
