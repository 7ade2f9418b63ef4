/*
 * Keeps a player's random id and secret in a JSON file and turns them into short-lived tokens
 * signed with HMAC-SHA-256. LoadOrCreate yields a profile, either generated and written at once or
 * read and checked. MakeIdToken signs with that profile's secret, while VerifyIdToken needs no
 * profile and recomputes the signature from a secret the caller supplies. The servers that already
 * hold the secret are listed in the same file, so marking a new one rewrites the whole file.
 */
#include "platform/services/PlayerProfile.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace services {

namespace {

constexpr size_t PLAYER_ID_BYTES = 16;
constexpr size_t SECRET_BYTES = 32;

std::string Hex(const unsigned char* bytes, size_t count) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string text;
    text.reserve(count * 2);
    for (size_t i = 0; i < count; ++i) {
        // The high four bits come first, so the byte 0x3f becomes "3f".
        text += DIGITS[bytes[i] >> 4];
        text += DIGITS[bytes[i] & 0x0f];
    }
    return text;
}

std::optional<std::string> RandomHex(size_t byteCount) {
    std::array<unsigned char, 64> bytes{};
    // A count above the 64-byte buffer is refused before RAND_bytes could write past its end. Any
    // result other than 1 means the bytes are not random and must not be used.
    if (byteCount > bytes.size() || RAND_bytes(bytes.data(), static_cast<int>(byteCount)) != 1) {
        return std::nullopt;
    }
    return Hex(bytes.data(), byteCount);
}

bool IsLowerHex(std::string_view text, size_t length) {
    return text.size() == length && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// The key is the secret's text as given, not the bytes its hex digits stand for, so signer and
// verifier must pass the same characters.
std::string Signature(std::string_view secret, std::string_view message) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> mac{};
    unsigned int length = 0;
    HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
         reinterpret_cast<const unsigned char*>(message.data()), message.size(), mac.data(), &length);
    return Hex(mac.data(), length);
}

}  // namespace

std::optional<PlayerProfile> PlayerProfile::LoadOrCreate(const std::filesystem::path& directory,
                                                         std::string& error) {
    PlayerProfile profile;
    profile._file = directory / FILE_NAME;
    std::error_code ec;
    if (!std::filesystem::exists(profile._file, ec)) {
        const auto id = RandomHex(PLAYER_ID_BYTES);
        const auto secret = RandomHex(SECRET_BYTES);
        if (!id || !secret) {
            error = "no random bits for a new player profile";
            return std::nullopt;
        }
        profile._playerId = *id;
        profile._secret = *secret;
        // When the file cannot be written no profile is returned, so the player never gets an id
        // that the next start would not find.
        return profile.Write(error) ? std::optional(profile) : std::nullopt;
    }
    std::ifstream in(profile._file);
    std::stringstream text;
    text << in.rdbuf();
    const auto json = nlohmann::json::parse(text.str(), nullptr, false);
    // The object test comes before value(), which throws on other JSON types. A missing key yields
    // null, which fails is_string like a wrong type does.
    if (!in || json.is_discarded() || !json.is_object() ||
        !json.value("playerId", nlohmann::json()).is_string() ||
        !json.value("secret", nlohmann::json()).is_string()) {
        error = profile._file.string() + " is not a player profile";
        return std::nullopt;
    }
    profile._playerId = json["playerId"].get<std::string>();
    profile._secret = json["secret"].get<std::string>();
    if (!IsLowerHex(profile._playerId, PLAYER_ID_BYTES * 2) ||
        !IsLowerHex(profile._secret, SECRET_BYTES * 2)) {
        error = profile._file.string() + " holds no valid player id and secret";
        return std::nullopt;
    }
    // This list is optional: without it the player still loads, and the secret is simply sent to a
    // server again.
    if (const auto registered = json.find("registered"); registered != json.end() && registered->is_array()) {
        for (const auto& url : *registered) {
            if (url.is_string()) {
                profile._registered.push_back(url.get<std::string>());
            }
        }
    }
    return profile;
}

std::string PlayerProfile::MakeIdToken(int64_t unixNow) const {
    // At unixNow 1000 the signed message is the id, a dot and 1600.
    const std::string message = _playerId + "." + std::to_string(unixNow + TOKEN_LIFETIME_SECONDS);
    return message + "." + Signature(_secret, message);
}

std::optional<std::string> PlayerProfile::VerifyIdToken(std::string_view token, std::string_view secret,
                                                        int64_t unixNow) {
    const size_t first = token.find('.');
    const size_t last = token.rfind('.');
    if (first == std::string_view::npos || first == last) {
        return std::nullopt;
    }
    // The signature covers everything before the last dot, so the id and the expiry cannot be
    // changed separately from it.
    const std::string_view message = token.substr(0, last);
    const std::string_view signature = token.substr(last + 1);
    const std::string expected = Signature(secret, message);
    // The lengths must match first because CRYPTO_memcmp reads expected.size() bytes from both
    // sides; its running time does not depend on where they differ.
    if (signature.size() != expected.size() ||
        CRYPTO_memcmp(signature.data(), expected.data(), expected.size()) != 0) {
        return std::nullopt;
    }
    const std::string expiry(token.substr(first + 1, last - first - 1));
    // A further dot in the middle part fails the digit test. At most 18 digits fit a 64-bit
    // integer, so stoll cannot overflow and throw. An expiry equal to unixNow is still accepted.
    if (expiry.empty() ||
        !std::all_of(expiry.begin(), expiry.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
        expiry.size() > 18 || std::stoll(expiry) < unixNow) {
        return std::nullopt;
    }
    return std::string(token.substr(0, first));
}

bool PlayerProfile::IsRegistered(std::string_view serverUrl) const {
    return std::find(_registered.begin(), _registered.end(), serverUrl) != _registered.end();
}

bool PlayerProfile::MarkRegistered(std::string_view serverUrl, std::string& error) {
    if (IsRegistered(serverUrl)) {
        return true;
    }
    _registered.emplace_back(serverUrl);
    return Write(error);
}

bool PlayerProfile::Write(std::string& error) const {
    const nlohmann::json json{{"playerId", _playerId}, {"secret", _secret}, {"registered", _registered}};
    const std::string text = json.dump();
    // Written beside the profile and renamed over it, created readable by the player alone from the start.
    const std::filesystem::path temp = _file.string() + ".tmp";
    // The mode given to open counts only when the file is created; a leftover temporary file would
    // keep its old mode, hence the fchmod.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) {
        error = "cannot write " + temp.string();
        return false;
    }
    ::fchmod(fd, 0600);
    // The data is flushed to disk before the rename, so the profile's name does not come to point
    // at contents not yet stored.
    const bool written =
        ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
    ::close(fd);
    std::error_code ec;
    if (!written || (std::filesystem::rename(temp, _file, ec), ec)) {
        std::filesystem::remove(temp, ec);
        error = "cannot write " + _file.string();
        return false;
    }
    return true;
}

}  // namespace services
