// The cloud store in one SQLite file: the server's default, for one machine. One connection, taken in
// turn by the request threads; the file is in write-ahead-log mode so that a server killed at any moment
// reopens with every committed upload.
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "tools/server/CloudStore.h"

struct sqlite3;

namespace server {

class SqliteCloudStore final : public CloudStore {
public:
    // Opens or makes the file at `path` (":memory:" keeps nothing) and its tables.
    static std::unique_ptr<SqliteCloudStore> Open(const std::string& path, std::string& error);
    ~SqliteCloudStore() override;
    SqliteCloudStore(const SqliteCloudStore&) = delete;
    SqliteCloudStore& operator=(const SqliteCloudStore&) = delete;

    std::string ServerKey() override;
    std::optional<std::string> PlayerKey(const std::string& uid, const std::optional<std::string>& offeredKey,
                                         int64_t now) override;
    std::optional<std::string> Read(const std::string& uid, eCloudPath path) override;
    void Write(const std::string& uid, eCloudPath path, const std::string& json, int64_t now) override;
    std::vector<KeptRecord> History(const std::string& uid) override;

private:
    explicit SqliteCloudStore(sqlite3* db);
    void MakeTables();

    std::mutex _mutex;
    sqlite3* _db;
};

}  // namespace server
