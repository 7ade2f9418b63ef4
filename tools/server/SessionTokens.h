// The session tokens the sign-in hands out: "uid.expiry.mac", the mac keyed with the server's own key,
// so a token cannot be made or altered without that key, and every server sharing the database accepts
// the tokens of the others.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace server {

class SessionTokens {
public:
    static constexpr int64_t LIFETIME_SECONDS = 3600;

    explicit SessionTokens(std::string serverKey);

    // A token for `uid`, good for LIFETIME_SECONDS from `now` (unix seconds).
    std::string Issue(const std::string& uid, int64_t now) const;
    // The uid a token names, when the token is one of ours and has not expired at `now`.
    std::optional<std::string> Verify(std::string_view token, int64_t now) const;

private:
    std::string Mac(std::string_view uid, int64_t expiry) const;

    std::string _serverKey;
};

}  // namespace server
