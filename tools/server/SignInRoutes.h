// POST /auth/signin: exchanges the player's ID token for a session token naming the player's uid.
// A player unknown to the server is registered by a first sign-in that brings its key and a token the
// key verifies; after that only the stored key counts.
#pragma once

#include "tools/server/CloudStore.h"
#include "tools/server/RouteGroup.h"
#include "tools/server/SessionTokens.h"
#include "tools/server/TimeRoutes.h"

namespace httplib {
struct Response;
}

namespace server {

class SignInRoutes final : public RouteGroup {
public:
    static constexpr const char* PATH = "/auth/signin";

    SignInRoutes(CloudStore& store, const SessionTokens& sessions, TimeRoutes::Clock clock);
    void Register(httplib::Server& http) override;

private:
    void SignIn(const std::string& body, httplib::Response& response);

    CloudStore& _store;
    const SessionTokens& _sessions;
    TimeRoutes::Clock _clock;
};

}  // namespace server
