// The cloud store in a PostgreSQL database (or one that speaks its protocol), for when the players
// outgrow one machine: several servers may share it. A few connections are kept open and lent to the
// request threads one at a time; a connection the database dropped is replaced on the next request.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tools/server/CloudStore.h"

namespace server {

class PostgresCloudStore final : public CloudStore {
public:
    static constexpr size_t MAX_CONNECTIONS = 16;

    // Connects to `address` (a libpq connection URI) and makes the tables.
    static std::unique_ptr<PostgresCloudStore> Open(const std::string& address, std::string& error);
    ~PostgresCloudStore() override;
    PostgresCloudStore(const PostgresCloudStore&) = delete;
    PostgresCloudStore& operator=(const PostgresCloudStore&) = delete;

    std::string ServerKey() override;
    std::optional<std::string> PlayerKey(const std::string& uid, const std::optional<std::string>& offeredKey,
                                         int64_t now) override;
    std::optional<std::string> Read(const std::string& uid, eCloudPath path) override;
    void Write(const std::string& uid, eCloudPath path, const std::string& json, int64_t now) override;
    std::vector<KeptRecord> History(const std::string& uid) override;

private:
    class Lease;
    // One open connection to the database (the library's type stays out of this header).
    struct Connection;

    explicit PostgresCloudStore(std::string address);
    std::unique_ptr<Connection> Take();
    void GiveBack(std::unique_ptr<Connection> connection);

    std::string _address;
    std::mutex _mutex;
    std::condition_variable _returned;
    std::vector<std::unique_ptr<Connection>> _idle;
    size_t _lent = 0;
};

}  // namespace server
