// The player's ID token, "playerId.expiry.mac", which the game makes from its player profile: the mac is
// HMAC-SHA-256 of "playerId.expiry" keyed with the player's secret.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace server {

struct IdToken {
    static constexpr size_t PLAYER_ID_HEX = 32;
    static constexpr size_t PLAYER_KEY_HEX = 64;
    // A token made for longer than this would outlive the session it buys many times over.
    static constexpr int64_t MAX_SECONDS_AHEAD = 3600;

    std::string playerId;
    int64_t expiry = 0;  // unix seconds
    std::string mac;

    // The token's three parts when it has the shape the game makes; nothing is verified yet.
    static std::optional<IdToken> Parse(std::string_view text);
    // The mac is the one `playerKey` makes.
    bool SignedWith(std::string_view playerKey) const;
    // Not expired at `now`, and not made to last more than an hour past it.
    bool FreshAt(int64_t now) const;
};

}  // namespace server
