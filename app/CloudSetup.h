// The cloud save's services of a run: the data directory's player profile, the cloud (a SQLite file in the
// data directory, or the cloud server the settings name) and the backups of the preferences store. Made
// before the host, started once its main-thread queue exists, stopped before the queue goes.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class MainThreadQueue;
}
namespace services {
class CloudAuth;
class CloudDatabase;
class EmbeddedCloud;
class ProfileGamesPlatform;
class RemoteCloud;
class SqliteStoreBackup;
struct Settings;
}  // namespace services

class CloudSetup {
public:
    using LogHook = std::function<void(const std::string&)>;

    CloudSetup(const services::Settings& settings, std::filesystem::path dataDirectory, LogHook log);
    ~CloudSetup();
    CloudSetup(const CloudSetup&) = delete;
    CloudSetup& operator=(const CloudSetup&) = delete;

    void Start(engine::MainThreadQueue& queue);
    void Stop();

    // Null before Start and after Stop.
    services::ProfileGamesPlatform* Platform() const { return _platform.get(); }
    services::CloudAuth* Auth() const { return _auth; }
    services::CloudDatabase* Database() const { return _database; }
    services::SqliteStoreBackup* Backup() const { return _backup.get(); }

private:
    std::string _serverUrl;
    std::filesystem::path _directory;
    LogHook _log;
    std::unique_ptr<services::ProfileGamesPlatform> _platform;
    std::unique_ptr<services::EmbeddedCloud> _embedded;
    std::unique_ptr<services::RemoteCloud> _remote;
    std::unique_ptr<services::SqliteStoreBackup> _backup;
    services::CloudAuth* _auth = nullptr;
    services::CloudDatabase* _database = nullptr;
};
