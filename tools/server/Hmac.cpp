/*
 * Turns raw digest and random bytes into lowercase hex through one shared helper, and supplies the
 * comparison and the format check used on such text. The functions keep no state, and a failure of
 * libcrypto comes out as std::runtime_error rather than as an empty string.
 */
#include "tools/server/Hmac.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace server {

namespace {

std::string ToHex(const unsigned char* bytes, size_t length) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (size_t i = 0; i < length; ++i) {
        hex += DIGITS[bytes[i] >> 4];
        hex += DIGITS[bytes[i] & 0x0f];
    }
    return hex;
}

}  // namespace

std::string HmacSha256Hex(std::string_view key, std::string_view message) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    const unsigned char* made =
        HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
             reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest.data(), &length);
    if (made == nullptr) {
        throw std::runtime_error("HMAC-SHA-256 failed");
    }
    // HMAC sets length to the digest's real size, 32 bytes for SHA-256, so the unused rest of the
    // larger buffer stays out of the 64 digits.
    return ToHex(digest.data(), length);
}

bool SameSecret(std::string_view a, std::string_view b) {
    // The sizes are compared first because CRYPTO_memcmp reads a.size() bytes from both sides.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string RandomHex(size_t bytes) {
    std::vector<unsigned char> random(bytes);
    if (RAND_bytes(random.data(), static_cast<int>(random.size())) != 1) {
        throw std::runtime_error("the system's random generator gave no bytes");
    }
    return ToHex(random.data(), random.size());
}

bool IsLowerHex(std::string_view text, size_t length) {
    if (text.size() != length) {
        return false;
    }
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

}  // namespace server
