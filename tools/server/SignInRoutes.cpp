/*
 * Answers the sign-in POST by exchanging a player's ID token for a session token. The body is read
 * and parsed, the token's shape and lifetime are checked, and the mac is then verified with the
 * key the store holds for that player. A first sign-in also brings the player key, which is
 * registered once the token verifies with it. Malformed bodies get 400, refused tokens 401 and
 * store failures 503.
 */
#include "tools/server/SignInRoutes.h"

#include <httplib.h>

#include <iostream>
#include <nlohmann/json.hpp>
#include <utility>

#include "tools/server/CloudHttp.h"
#include "tools/server/Hmac.h"
#include "tools/server/IdToken.h"

namespace server {

namespace {

constexpr int OK = 200;
constexpr int BAD_REQUEST = 400;
constexpr int UNAUTHORIZED = 401;
constexpr int UNAVAILABLE = 503;

struct SignInRequest {
    std::string idToken;
    std::optional<std::string> playerKey;
};

// The body's fields, or the reason it is malformed.
std::optional<SignInRequest> ReadRequest(const std::string& body, std::string& error) {
    // With exceptions turned off, invalid JSON gives a discarded value, which is not an object and
    // so fails the next test.
    const nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
    if (!json.is_object() || !json.contains("idToken") || !json["idToken"].is_string()) {
        error = "the body must be a JSON object with the string idToken";
        return std::nullopt;
    }
    SignInRequest request{json["idToken"].get<std::string>(), std::nullopt};
    // An absent playerKey is fine, but one that is present must be valid: a JSON null is refused,
    // not treated as absent.
    if (json.contains("playerKey")) {
        if (!json["playerKey"].is_string() ||
            !IsLowerHex(json["playerKey"].get<std::string>(), IdToken::PLAYER_KEY_HEX)) {
            error = "playerKey must be 64 lowercase hex digits";
            return std::nullopt;
        }
        request.playerKey = json["playerKey"].get<std::string>();
    }
    return request;
}

}  // namespace

SignInRoutes::SignInRoutes(CloudStore& store, const SessionTokens& sessions, TimeRoutes::Clock clock)
    : _store(store), _sessions(sessions), _clock(std::move(clock)) {}

void SignInRoutes::Register(httplib::Server& http) {
    // The handler captures this, so the object must outlive the server's use of the route.
    http.Post(PATH, [this](const httplib::Request& request, httplib::Response& response,
                           const httplib::ContentReader& reader) {
        std::string body;
        if (!ReadBody(request, reader, response, body)) {
            return;
        }
        try {
            SignIn(body, response);
        } catch (const CloudStoreError& failure) {
            // The failure's details go to the server's log only; the client gets a general
            // message.
            std::cerr << "jingleworks-server: sign-in failed: " << failure.what() << std::endl;
            ReplyError(response, UNAVAILABLE, "the cloud database is unavailable; try again later");
        }
    });
}

void SignInRoutes::SignIn(const std::string& body, httplib::Response& response) {
    std::string error;
    const std::optional<SignInRequest> request = ReadRequest(body, error);
    if (!request) {
        ReplyError(response, BAD_REQUEST, error);
        return;
    }
    const std::optional<IdToken> token = IdToken::Parse(request->idToken);
    // The clock is read once, so the freshness check, the registration time and the session's
    // expiry all use the same moment.
    const int64_t now = UnixSeconds(_clock());
    if (!token) {
        ReplyError(response, UNAUTHORIZED, "the ID token is not playerId.expiry.mac");
        return;
    }
    // Shape and lifetime come before the store is asked, so a stale token costs no database query.
    if (!token->FreshAt(now)) {
        ReplyError(response, UNAUTHORIZED, "the ID token has expired or lasts more than an hour");
        return;
    }
    // No key is offered on this first call, so it only looks the player up and registers nothing.
    std::optional<std::string> key = _store.PlayerKey(token->playerId, std::nullopt, now);
    if (!key && request->playerKey) {
        // Checked before it is stored, so nobody registers a key they cannot sign with.
        if (!token->SignedWith(*request->playerKey)) {
            ReplyError(response, UNAUTHORIZED, "the ID token does not verify with the player key");
            return;
        }
        // The store's answer is used instead of the request's key: if two first sign-ins for one
        // player race with different keys, both get the key that was stored first, and the check
        // below refuses the other.
        key = _store.PlayerKey(token->playerId, request->playerKey, now);
    }
    if (!key) {
        ReplyError(response, UNAUTHORIZED, "unknown player; the first sign-in brings the player key");
        return;
    }
    // A known player's stored key decides, whatever key this request brought.
    if (!token->SignedWith(*key)) {
        ReplyError(response, UNAUTHORIZED, "the ID token does not verify");
        return;
    }
    // expiresIn is a duration, not a moment: signed in at 1000, the session token carries expiry
    // 4600 while the client is told 3600.
    const nlohmann::json answer{{"uid", token->playerId},
                                {"sessionToken", _sessions.Issue(token->playerId, now)},
                                {"expiresIn", SessionTokens::LIFETIME_SECONDS}};
    response.status = OK;
    // The answer holds a credential, so caches must not keep it.
    response.set_header("Cache-Control", "no-store");
    response.set_content(answer.dump(), "application/json");
}

}  // namespace server
