// Cloud save without a server: the sign-in checks the profile's own token, and the two paths of each user
// are rows of a SQLite file in the data directory, so one machine has cloud save on its own.
#pragma once

#include <filesystem>
#include <string>

#include "platform/services/CloudAuth.h"
#include "platform/services/CloudDatabase.h"

struct sqlite3;

namespace engine {
class MainThreadQueue;
}

namespace services {

class ProfileGamesPlatform;

class EmbeddedCloud final : public CloudAuth, public CloudDatabase {
public:
    static constexpr const char* FILE_NAME = "cloud_save.sqlite3";

    // `file` is made on the first write; ":memory:" keeps everything in memory.
    EmbeddedCloud(std::filesystem::path file, ProfileGamesPlatform& platform, engine::MainThreadQueue& queue);
    ~EmbeddedCloud() override;
    EmbeddedCloud(const EmbeddedCloud&) = delete;
    EmbeddedCloud& operator=(const EmbeddedCloud&) = delete;

    void SignInWithIdToken(std::string idToken, std::function<void(bool)> done) override;
    std::string CurrentUid() const override { return _uid; }

    void Read(std::string path, std::function<void(const CloudReadResult&)> done) override;
    void Write(std::string path, std::string json, std::function<void(bool)> done) override;

private:
    bool Open(std::string& error);
    // "User/<uid>/GameData" or "User/<uid>/SaveTime" of the signed-in user.
    bool IsOwnPath(const std::string& path) const;
    CloudReadResult ReadNow(const std::string& path);
    bool WriteNow(const std::string& path, const std::string& json, std::string& error);

    std::filesystem::path _file;
    ProfileGamesPlatform& _platform;
    engine::MainThreadQueue& _queue;
    sqlite3* _db = nullptr;
    std::string _uid;
};

}  // namespace services
