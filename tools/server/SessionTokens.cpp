#include "tools/server/SessionTokens.h"

#include <utility>

#include "tools/server/Hmac.h"
#include "tools/server/IdToken.h"

namespace server {

namespace {
// Keeps a session mac from ever being the mac of some other message signed with the same key.
constexpr std::string_view PURPOSE = "session.";
}  // namespace

SessionTokens::SessionTokens(std::string serverKey) : _serverKey(std::move(serverKey)) {}

std::string SessionTokens::Issue(const std::string& uid, int64_t now) const {
    const int64_t expiry = now + LIFETIME_SECONDS;
    return uid + "." + std::to_string(expiry) + "." + Mac(uid, expiry);
}

std::optional<std::string> SessionTokens::Verify(std::string_view token, int64_t now) const {
    // The same three-part shape as an ID token, with a uid in place of the player id.
    const std::optional<IdToken> parts = IdToken::Parse(token);
    if (!parts || parts->expiry < now || !SameSecret(Mac(parts->playerId, parts->expiry), parts->mac)) {
        return std::nullopt;
    }
    return parts->playerId;
}

std::string SessionTokens::Mac(std::string_view uid, int64_t expiry) const {
    std::string message(PURPOSE);
    message += uid;
    message += "." + std::to_string(expiry);
    return HmacSha256Hex(_serverKey, message);
}

}  // namespace server
