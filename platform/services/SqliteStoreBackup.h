// Backups of the preferences store file: a consistent copy through SQLite's backup interface, named by
// the time it was taken, in the data directory's "backups" folder; only the newest few are kept.
#pragma once

#include <filesystem>

#include "platform/services/StoreBackup.h"

namespace services {

class SqliteStoreBackup final : public StoreBackup {
public:
    static constexpr const char* FOLDER = "backups";
    static constexpr int KEPT = 5;

    SqliteStoreBackup(std::filesystem::path storeFile, std::filesystem::path dataDirectory);

    std::string BackUp() override;

    std::filesystem::path Folder() const { return _directory / FOLDER; }

private:
    void DropOldest() const;

    std::filesystem::path _store;
    std::filesystem::path _directory;
};

}  // namespace services
