// The desktop's platform games service: the player of the data directory's profile file, signed in as
// soon as the file is read or made, with no typing.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "platform/services/GamesPlatform.h"
#include "platform/services/PlayerProfile.h"

namespace engine {
class MainThreadQueue;
}

namespace services {

class ProfileGamesPlatform final : public GamesPlatform {
public:
    using LogHook = std::function<void(const std::string&)>;

    // `log` hears why a profile could not be read or made.
    ProfileGamesPlatform(std::filesystem::path dataDirectory, engine::MainThreadQueue& queue, LogHook log);

    void Authenticate(std::function<void(bool)> done) override;
    bool IsAuthenticated() const override { return _profile.has_value(); }
    std::string IdToken() const override;

    // The signed-in player's profile; none before Authenticate has succeeded.
    PlayerProfile* Profile() { return _profile ? &*_profile : nullptr; }

private:
    std::filesystem::path _directory;
    engine::MainThreadQueue& _queue;
    LogHook _log;
    std::optional<PlayerProfile> _profile;
};

}  // namespace services
