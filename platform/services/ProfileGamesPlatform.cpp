/*
 * Signs the player in from the profile file and hands the result to the main-thread queue instead
 * of calling back directly.
 */
#include "platform/services/ProfileGamesPlatform.h"

#include <chrono>

#include "platform/engine/MainThreadQueue.h"

namespace services {

namespace {
int64_t UnixNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}
}  // namespace

ProfileGamesPlatform::ProfileGamesPlatform(std::filesystem::path dataDirectory,
                                           engine::MainThreadQueue& queue, LogHook log)
    : _directory(std::move(dataDirectory)), _queue(queue), _log(std::move(log)) {}

void ProfileGamesPlatform::Authenticate(std::function<void(bool)> done) {
    // A profile already held is not read again, while after a failure the next call tries the file
    // once more.
    if (!_profile) {
        std::string error;
        _profile = PlayerProfile::LoadOrCreate(_directory, error);
        if (!_profile && _log) {
            _log(error);
        }
    }
    _queue.Post([done = std::move(done), ok = _profile.has_value()] {
        if (done) {
            done(ok);
        }
    });
}

std::string ProfileGamesPlatform::IdToken() const {
    // Each call signs a new token, so its lifetime counts from now.
    return _profile ? _profile->MakeIdToken(UnixNow()) : std::string();
}

}  // namespace services
