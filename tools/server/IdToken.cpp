/*
 * Splits a token at its dots and checks the shape of each part, leaving signature and lifetime to
 * separate checks. A parsed token is only well formed: the caller must still check its mac and
 * expiry before relying on the player id.
 */
#include "tools/server/IdToken.h"

#include <charconv>

#include "tools/server/Hmac.h"

namespace server {

namespace {

constexpr size_t MAC_HEX = 64;
// Enough for any unix time the game can make; more digits would overflow.
constexpr size_t MAX_EXPIRY_DIGITS = 18;

bool ReadSeconds(std::string_view text, int64_t& seconds) {
    // from_chars would accept a leading minus, so the first character must be a digit.
    if (text.empty() || text.size() > MAX_EXPIRY_DIGITS || text.front() < '0' || text.front() > '9') {
        return false;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    return error == std::errc{} && end == text.data() + text.size();
}

}  // namespace

std::optional<IdToken> IdToken::Parse(std::string_view text) {
    const size_t firstDot = text.find('.');
    const size_t lastDot = text.rfind('.');
    if (firstDot == std::string_view::npos || firstDot == lastDot) {
        return std::nullopt;
    }
    IdToken token;
    token.playerId = text.substr(0, firstDot);
    token.mac = text.substr(lastDot + 1);
    if (!IsLowerHex(token.playerId, PLAYER_ID_HEX) || !IsLowerHex(token.mac, MAC_HEX) ||
        !ReadSeconds(text.substr(firstDot + 1, lastDot - firstDot - 1), token.expiry)) {
        return std::nullopt;
    }
    return token;
}

bool IdToken::SignedWith(std::string_view playerKey) const {
    // The message is rebuilt from the parsed number, so the signer must write the expiry without
    // leading zeros.
    const std::string message = playerId + "." + std::to_string(expiry);
    return SameSecret(HmacSha256Hex(playerKey, message), mac);
}

bool IdToken::FreshAt(int64_t now) const {
    // With now at 1000, expiries from 1000 to 4600 pass and 4601 fails.
    return expiry >= now && expiry - now <= MAX_SECONDS_AHEAD;
}

}  // namespace server
