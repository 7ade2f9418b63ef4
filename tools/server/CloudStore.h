// Where the cloud saves live: each player's key, the last uploaded records with their upload times, the
// last save time, and the server's own session key. One interface over a SQLite file or a PostgreSQL
// database; every write is one transaction and every statement takes its values as parameters.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace server {

// The two values a player keeps: the record and the time of its upload.
enum class eCloudPath { GameData, SaveTime };

// The database could not do what was asked (unreachable, full, refused); nothing was changed.
class CloudStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct KeptRecord {
    std::string record;
    int64_t uploadedAt = 0;  // unix seconds
};

class CloudStore {
public:
    // An upload never destroys the only copy of an older game: this many of a player's records stay.
    static constexpr int KEPT_RECORDS = 10;

    virtual ~CloudStore() = default;

    // "sqlite:PATH" (the file is made when missing; "sqlite::memory:" keeps nothing) or a PostgreSQL
    // address "postgresql://..." / "postgres://...". The tables are made when missing. Nothing and the
    // reason when the database cannot be opened.
    static std::unique_ptr<CloudStore> Open(const std::string& address, std::string& error);
    // The address with any password in it replaced by "***", for messages and logs.
    static std::string Redacted(const std::string& address);

    // The key that signs session tokens: made from system random bits on the first start and kept in
    // the database, so sessions survive a restart and no key is written in the program.
    virtual std::string ServerKey() = 0;
    // The key stored for `uid`. An unknown uid with `offeredKey` is registered with it first (when two
    // registrations race, the first one stays); an unknown uid without one gives nothing.
    virtual std::optional<std::string> PlayerKey(const std::string& uid,
                                                 const std::optional<std::string>& offeredKey,
                                                 int64_t now) = 0;
    // The newest value at the path, as the raw JSON text it was written with.
    virtual std::optional<std::string> Read(const std::string& uid, eCloudPath path) = 0;
    // Writes the value whole or not at all; a record joins the kept ones and the oldest beyond
    // KEPT_RECORDS go. The uid must be registered.
    virtual void Write(const std::string& uid, eCloudPath path, const std::string& json, int64_t now) = 0;
    // The kept records, newest first: what an operator restores from by hand.
    virtual std::vector<KeptRecord> History(const std::string& uid) = 0;
};

}  // namespace server
