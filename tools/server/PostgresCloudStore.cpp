/*
 * Keeps players, uploaded records, save times and the servers' shared session key in PostgreSQL.
 * Each operation borrows a connection through a Lease, runs one transaction on it and hands it
 * back when the Lease ends, so request threads meet only in the pool: _idle and _lent, guarded by
 * _mutex. A player must be registered through PlayerKey before Write, because both save tables
 * reference players.
 */
#include "tools/server/PostgresCloudStore.h"

#include <pqxx/pqxx>

#include "tools/server/Hmac.h"

namespace server {

namespace {

constexpr size_t SERVER_KEY_BYTES = 32;

// Open runs this each time, so the statements must leave a filled database as it is. IF NOT EXISTS
// also skips a table that is there in an older shape, so a column changed here does not reach
// existing databases. players comes before the tables that reference it.
constexpr const char* TABLES =
    "CREATE TABLE IF NOT EXISTS server_settings (name TEXT PRIMARY KEY, value TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS players (uid TEXT PRIMARY KEY, player_key TEXT NOT NULL,"
    " registered_at BIGINT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS game_records (id BIGSERIAL PRIMARY KEY,"
    " uid TEXT NOT NULL REFERENCES players(uid), uploaded_at BIGINT NOT NULL, record TEXT NOT NULL);"
    "CREATE INDEX IF NOT EXISTS game_records_by_uid ON game_records (uid, id);"
    "CREATE TABLE IF NOT EXISTS save_times (uid TEXT PRIMARY KEY REFERENCES players(uid),"
    " save_time TEXT NOT NULL, uploaded_at BIGINT NOT NULL);";

// No rows give nullopt. The columns read through this are NOT NULL; a NULL would make
// as<std::string>() throw.
std::optional<std::string> FirstText(const pqxx::result& rows) {
    if (rows.empty()) {
        return std::nullopt;
    }
    return rows[0][0].as<std::string>();
}

}  // namespace

struct PostgresCloudStore::Connection {
    explicit Connection(const std::string& address) : link(address) {}
    pqxx::connection link;
};

// One connection lent to one request. A connection that broke is dropped rather than given back.
class PostgresCloudStore::Lease {
public:
    // Take may wait for a free slot, so a thread that holds one Lease should not open another:
    // with all slots held by such threads, none would ever be given back.
    explicit Lease(PostgresCloudStore& store) : _store(store), _connection(store.Take()) {}
    ~Lease() { _store.GiveBack(std::move(_connection)); }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    // Runs `work` on the connection; any database failure comes out as a CloudStoreError.
    template <typename Work>
    auto Run(const char* doing, Work&& work) {
        try {
            return work(_connection->link);
        } catch (const pqxx::broken_connection& failure) {
            // With the pointer reset, the destructor gives back null, which frees the slot without
            // pooling the dead link. This Lease must not Run again afterwards. broken_connection
            // is itself a std::exception, so its handler has to stand before the general one.
            _connection.reset();
            throw CloudStoreError(std::string("the cloud database could not ") + doing + ": " +
                                  failure.what());
        } catch (const std::exception& failure) {
            throw CloudStoreError(std::string("the cloud database could not ") + doing + ": " +
                                  failure.what());
        }
    }

private:
    PostgresCloudStore& _store;
    std::unique_ptr<Connection> _connection;
};

std::unique_ptr<PostgresCloudStore> PostgresCloudStore::Open(const std::string& address, std::string& error) {
    std::unique_ptr<PostgresCloudStore> store(new PostgresCloudStore(address));
    try {
        // The Lease ends with the try block, before the store is returned or destroyed, so the
        // connection opened here is already idle for the first request.
        Lease lease(*store);
        lease.Run("make its tables", [](pqxx::connection& connection) {
            pqxx::work work(connection);
            work.exec(TABLES);
            work.commit();
        });
    } catch (const CloudStoreError& failure) {
        error = "cannot use the PostgreSQL database " + CloudStore::Redacted(address) + ": " + failure.what();
        return nullptr;
    }
    return store;
}

PostgresCloudStore::PostgresCloudStore(std::string address) : _address(std::move(address)) {}

// Defaulted here, where Connection is a complete type, because destroying _idle deletes the
// connections in it.
PostgresCloudStore::~PostgresCloudStore() = default;

std::unique_ptr<PostgresCloudStore::Connection> PostgresCloudStore::Take() {
    std::unique_lock lock(_mutex);
    // Idle and lent connections together stay within MAX_CONNECTIONS, since a new one is opened
    // only when none is idle and fewer than that are lent. With 16 lent, the next thread sleeps
    // until GiveBack wakes it.
    _returned.wait(lock, [this] { return !_idle.empty() || _lent < MAX_CONNECTIONS; });
    ++_lent;
    if (!_idle.empty()) {
        std::unique_ptr<Connection> connection = std::move(_idle.back());
        _idle.pop_back();
        return connection;
    }
    // Connecting can be slow, so it happens without the lock; the slot was counted above, so
    // threads connecting at once cannot pass the limit together. GiveBack locks the same
    // non-recursive mutex, so the failure path needs it released too.
    lock.unlock();
    try {
        return std::make_unique<Connection>(_address);
    } catch (const std::exception& failure) {
        GiveBack(nullptr);
        throw CloudStoreError(std::string("the cloud database cannot be reached: ") + failure.what());
    }
}

void PostgresCloudStore::GiveBack(std::unique_ptr<Connection> connection) {
    {
        std::lock_guard lock(_mutex);
        --_lent;
        // Null arrives after a failed connect or a broken link: the slot is freed and nothing is
        // pooled.
        if (connection && connection->link.is_open()) {
            _idle.push_back(std::move(connection));
        }
    }
    _returned.notify_one();
}

std::string PostgresCloudStore::ServerKey() {
    Lease lease(*this);
    const std::optional<std::string> key =
        lease.Run("keep its session key", [](pqxx::connection& connection) {
            pqxx::work work(connection);
            // Each server offers a fresh random key, but only the first insert takes effect.
            // Reading the row back, rather than using the key just made, is what gives all servers
            // on this database the same one.
            work.exec_params(
                "INSERT INTO server_settings (name, value) VALUES ('session_key', $1) ON CONFLICT DO NOTHING",
                RandomHex(SERVER_KEY_BYTES));
            std::optional<std::string> stored =
                FirstText(work.exec("SELECT value FROM server_settings WHERE name = 'session_key'"));
            work.commit();
            return stored;
        });
    if (!key || key->empty()) {
        throw CloudStoreError("the cloud database holds no session key");
    }
    return *key;
}

std::optional<std::string> PostgresCloudStore::PlayerKey(const std::string& uid,
                                                         const std::optional<std::string>& offeredKey,
                                                         int64_t now) {
    Lease lease(*this);
    return lease.Run("read a player", [&](pqxx::connection& connection) {
        pqxx::work work(connection);
        // Without an offered key this is a plain lookup, nullopt for an unknown uid. With one, an
        // already stored key stays and is the one returned, so an offer cannot replace it.
        if (offeredKey) {
            work.exec_params(
                "INSERT INTO players (uid, player_key, registered_at) VALUES ($1, $2, $3) ON CONFLICT DO "
                "NOTHING",
                uid, *offeredKey, now);
        }
        std::optional<std::string> key =
            FirstText(work.exec_params("SELECT player_key FROM players WHERE uid = $1", uid));
        work.commit();
        return key;
    });
}

std::optional<std::string> PostgresCloudStore::Read(const std::string& uid, eCloudPath path) {
    Lease lease(*this);
    return lease.Run("read a save", [&](pqxx::connection& connection) {
        pqxx::read_transaction work(connection);
        // The newest record is the one with the highest id, not the latest uploaded_at, so
        // differing server clocks do not change the answer.
        return FirstText(
            work.exec_params(path == eCloudPath::GameData
                                 ? "SELECT record FROM game_records WHERE uid = $1 ORDER BY id DESC LIMIT 1"
                                 : "SELECT save_time FROM save_times WHERE uid = $1",
                             uid));
    });
}

void PostgresCloudStore::Write(const std::string& uid, eCloudPath path, const std::string& json,
                               int64_t now) {
    Lease lease(*this);
    lease.Run("write a save", [&](pqxx::connection& connection) {
        pqxx::work work(connection);
        if (path == eCloudPath::GameData) {
            // One player's uploads take turns here, so each one's pruning sees every upload before it.
            work.exec_params("SELECT 1 FROM players WHERE uid = $1 FOR UPDATE", uid);
            work.exec_params("INSERT INTO game_records (uid, uploaded_at, record) VALUES ($1, $2, $3)", uid,
                             now, json);
            // Keeps the KEPT_RECORDS highest ids of this player, the new one included. If the
            // limit were 3, ids 4, 7, 9 and a new 12 would leave 7, 9 and 12. Insert and pruning
            // commit together or, on an exception, not at all.
            work.exec_params(
                "DELETE FROM game_records WHERE uid = $1 AND id NOT IN"
                " (SELECT id FROM game_records WHERE uid = $1 ORDER BY id DESC LIMIT $2)",
                uid, KEPT_RECORDS);
        } else {
            // A player has one save_times row, so a later upload overwrites the earlier one and
            // leaves no history.
            work.exec_params(
                "INSERT INTO save_times (uid, save_time, uploaded_at) VALUES ($1, $2, $3)"
                " ON CONFLICT (uid) DO UPDATE SET save_time = excluded.save_time, uploaded_at = "
                "excluded.uploaded_at",
                uid, json, now);
        }
        work.commit();
    });
}

std::vector<KeptRecord> PostgresCloudStore::History(const std::string& uid) {
    Lease lease(*this);
    return lease.Run("read a player's records", [&](pqxx::connection& connection) {
        pqxx::read_transaction work(connection);
        std::vector<KeptRecord> kept;
        for (const auto& row : work.exec_params(
                 "SELECT record, uploaded_at FROM game_records WHERE uid = $1 ORDER BY id DESC", uid)) {
            kept.push_back({row[0].as<std::string>(), row[1].as<int64_t>()});
        }
        return kept;
    });
}

}  // namespace server
