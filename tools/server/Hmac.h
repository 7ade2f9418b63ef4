// The few pieces of cryptography the sign-in needs, over libcrypto: HMAC-SHA-256 in lowercase hex,
// a comparison that takes the same time wherever the texts differ, and random bits from the system.
#pragma once

#include <string>
#include <string_view>

namespace server {

// hex(HMAC-SHA-256(key, message)), 64 lowercase hex digits.
std::string HmacSha256Hex(std::string_view key, std::string_view message);

// Equal texts; for equal lengths the time taken does not say where they differ.
bool SameSecret(std::string_view a, std::string_view b);

// `bytes` random bytes from the system's generator, as 2 * bytes lowercase hex digits. Throws when the
// generator cannot give them: a made-up key would be worse than no server.
std::string RandomHex(size_t bytes);

// Exactly `length` characters, each 0-9 or a-f.
bool IsLowerHex(std::string_view text, size_t length);

}  // namespace server
