/*
 * Builds the cloud services of a run on the caller's main-thread queue and takes them down again.
 * Start makes the player profile first, because either cloud is given a reference to it, then
 * creates the remote cloud when a server address is configured and the embedded one otherwise.
 * Auth and Database point at whichever was made.
 */
#include "app/CloudSetup.h"

#include "platform/services/EmbeddedCloud.h"
#include "platform/services/ProfileGamesPlatform.h"
#include "platform/services/RemoteCloud.h"
#include "platform/services/Settings.h"
#include "platform/services/SqliteStoreBackup.h"
#include "platform/store/SqlitePreferences.h"

CloudSetup::CloudSetup(const services::Settings& settings, std::filesystem::path dataDirectory, LogHook log)
    : _serverUrl(settings.cloudServerUrl), _directory(std::move(dataDirectory)), _log(std::move(log)) {}

CloudSetup::~CloudSetup() {
    Stop();
}

void CloudSetup::Start(engine::MainThreadQueue& queue) {
    _platform = std::make_unique<services::ProfileGamesPlatform>(_directory, queue, _log);
    _backup = std::make_unique<services::SqliteStoreBackup>(_directory / store::SqlitePreferences::FILE_NAME,
                                                            _directory);
    if (!_serverUrl.empty()) {
        _remote = std::make_unique<services::RemoteCloud>(_serverUrl, *_platform, queue);
        _auth = _remote.get();
        _database = _remote.get();
        return;
    }
    _embedded = std::make_unique<services::EmbeddedCloud>(_directory / services::EmbeddedCloud::FILE_NAME,
                                                          *_platform, queue);
    _auth = _embedded.get();
    _database = _embedded.get();
}

void CloudSetup::Stop() {
    // The plain pointers are cleared before the objects they point into. The clouds go before the
    // profile they were given. A second Stop, as from the destructor, finds null pointers and does
    // nothing.
    _auth = nullptr;
    _database = nullptr;
    _remote.reset();
    _embedded.reset();
    _backup.reset();
    _platform.reset();
}
