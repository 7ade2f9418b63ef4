// The desktop's player of the platform games service: a random player id and a secret kept in a file of
// the data directory that only the player may read, and the signed ID tokens made from them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace services {

class PlayerProfile {
public:
    static constexpr const char* FILE_NAME = "player_profile.json";
    static constexpr int64_t TOKEN_LIFETIME_SECONDS = 600;

    // Reads the profile of the data directory, or makes one with fresh random bits when there is none.
    // A profile file that cannot be read is an error, not a new player: its id may have cloud saves.
    static std::optional<PlayerProfile> LoadOrCreate(const std::filesystem::path& directory,
                                                     std::string& error);

    const std::string& PlayerId() const { return _playerId; }
    const std::string& Secret() const { return _secret; }

    // playerId "." expiry "." hex(HMAC-SHA-256(secret, playerId "." expiry)), expiry = now + lifetime.
    std::string MakeIdToken(int64_t unixNow) const;
    // The player id of a token that `secret` signed and that has not expired at `unixNow`.
    static std::optional<std::string> VerifyIdToken(std::string_view token, std::string_view secret,
                                                    int64_t unixNow);

    // Whether this player has handed its secret to that server already.
    bool IsRegistered(std::string_view serverUrl) const;
    bool MarkRegistered(std::string_view serverUrl, std::string& error);

private:
    bool Write(std::string& error) const;

    std::filesystem::path _file;
    std::string _playerId;
    std::string _secret;
    std::vector<std::string> _registered;
};

}  // namespace services
