/*
 * Keeps the session key, the players' keys, their game records and save times in one SQLite file
 * behind one connection. Open connects, applies the settings and makes the tables; from then on
 * each data call takes _mutex, prepares its statements afresh and wraps its writes in a
 * Transaction. Statement and Transaction work by scope: leaving by return or by throw finalizes
 * the one and rolls the other back unless it was committed. A statement that cannot be prepared or
 * run throws CloudStoreError, which Open alone turns into an error text and a null pointer.
 */
#include "tools/server/SqliteCloudStore.h"

#include <sqlite3.h>

#include "tools/server/Hmac.h"

namespace server {

namespace {

// How long SQLite keeps retrying a lock held by another connection before the call fails: five
// seconds.
constexpr int BUSY_TIMEOUT_MS = 5000;
constexpr size_t SERVER_KEY_BYTES = 32;

// WAL with NORMAL syncing keeps every committed transaction through a killed process; only a power cut
// can take the last moments back (see the README). foreign_keys makes a record of an unknown player fail.
constexpr const char* SETTINGS =
    "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;";

// AUTOINCREMENT never hands out a deleted id again, so within game_records a higher id is a later
// upload whatever the clock said. The (uid, id) index serves the newest-first reads; save_times
// holds one row per player.
constexpr const char* TABLES =
    "CREATE TABLE IF NOT EXISTS server_settings (name TEXT PRIMARY KEY, value TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS players (uid TEXT PRIMARY KEY, player_key TEXT NOT NULL,"
    " registered_at INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS game_records (id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " uid TEXT NOT NULL REFERENCES players(uid), uploaded_at INTEGER NOT NULL, record TEXT NOT NULL);"
    "CREATE INDEX IF NOT EXISTS game_records_by_uid ON game_records (uid, id);"
    "CREATE TABLE IF NOT EXISTS save_times (uid TEXT PRIMARY KEY REFERENCES players(uid),"
    " save_time TEXT NOT NULL, uploaded_at INTEGER NOT NULL);";

// SQLite keeps only the latest error of a connection, so the text is copied here, before the
// ROLLBACK of an unwinding Transaction can replace it.
CloudStoreError Failure(sqlite3* db, const char* doing) {
    return CloudStoreError(std::string("the cloud database could not ") + doing + ": " + sqlite3_errmsg(db));
}

void Exec(sqlite3* db, const char* sql, const char* doing) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw Failure(db, doing);
    }
}

// One prepared statement, its values bound by position.
class Statement {
public:
    // When this throws, the destructor does not run; nothing leaks, because a failed prepare
    // leaves the statement null.
    Statement(sqlite3* db, const char* sql) : _db(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &_statement, nullptr) != SQLITE_OK) {
            throw Failure(db, "prepare a statement");
        }
    }
    ~Statement() { sqlite3_finalize(_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Positions count from 1, while the columns read below count from 0. SQLITE_TRANSIENT makes
    // SQLite take its own copy, so the text need not outlive the call.
    Statement& Bind(int position, const std::string& text) {
        sqlite3_bind_text(_statement, position, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int position, int64_t value) {
        sqlite3_bind_int64(_statement, position, value);
        return *this;
    }
    // True while there is a row to read.
    bool Step() {
        const int result = sqlite3_step(_statement);
        if (result != SQLITE_ROW && result != SQLITE_DONE) {
            throw Failure(_db, "run a statement");
        }
        return result == SQLITE_ROW;
    }
    std::string Text(int column) const {
        // The text is fetched before its byte count, the order SQLite asks for. A NULL column
        // reads as an empty string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
        return text == nullptr ? std::string() : std::string(text, sqlite3_column_bytes(_statement, column));
    }
    int64_t Int(int column) const { return sqlite3_column_int64(_statement, column); }

private:
    sqlite3* _db;
    sqlite3_stmt* _statement = nullptr;
};

// BEGIN IMMEDIATE takes the write lock at once, so a second server on the same file waits at the start
// instead of failing half way; anything not committed is rolled back.
class Transaction {
public:
    explicit Transaction(sqlite3* db) : _db(db) { Exec(db, "BEGIN IMMEDIATE", "start a write"); }
    // Calls sqlite3_exec directly, since Exec could throw and a throw out of a destructor ends the
    // program.
    ~Transaction() {
        if (!_committed) {
            sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit() {
        Exec(_db, "COMMIT", "commit a write");
        // Reached only when COMMIT succeeded; if it throws, the destructor still rolls back.
        _committed = true;
    }

private:
    sqlite3* _db;
    bool _committed = false;
};

// An empty optional means no row, whereas a row holding empty text gives "". Values must be bound
// beforehand.
std::optional<std::string> SelectOne(Statement& statement) {
    if (!statement.Step()) {
        return std::nullopt;
    }
    return statement.Text(0);
}

}  // namespace

std::unique_ptr<SqliteCloudStore> SqliteCloudStore::Open(const std::string& path, std::string& error) {
    sqlite3* db = nullptr;
    // NOMUTEX turns off SQLite's own locking of the connection, so no two threads may use it at
    // once; _mutex in the data calls sees to that.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle: it carries the message, so it is read first
        // and closed after. Closing null does nothing.
        error = "cannot open the SQLite file " + path + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);
        return nullptr;
    }
    // Owned from here on, so a failure in MakeTables closes the connection through the destructor.
    std::unique_ptr<SqliteCloudStore> store(new SqliteCloudStore(db));
    try {
        store->MakeTables();
    } catch (const CloudStoreError& failure) {
        error = "cannot use the SQLite file " + path + ": " + failure.what();
        return nullptr;
    }
    return store;
}

SqliteCloudStore::SqliteCloudStore(sqlite3* db) : _db(db) {
    sqlite3_busy_timeout(_db, BUSY_TIMEOUT_MS);
}

SqliteCloudStore::~SqliteCloudStore() {
    // Closing needs every statement finalized, which holds because statements live only inside the
    // calls that use them.
    sqlite3_close(_db);
}

void SqliteCloudStore::MakeTables() {
    // The settings stay outside the transaction: SQLite ignores a foreign_keys change inside one
    // and cannot switch to WAL there. The tables then appear all together or not at all, and an
    // existing file passes through unchanged.
    Exec(_db, SETTINGS, "take its settings");
    Transaction transaction(_db);
    Exec(_db, TABLES, "make its tables");
    transaction.Commit();
}

// A fresh random key is offered on every call, but the insert keeps an existing one, so the first
// key stored is returned ever after, also to a second server on the same file.
std::string SqliteCloudStore::ServerKey() {
    std::lock_guard lock(_mutex);
    Transaction transaction(_db);
    Statement(_db,
              "INSERT INTO server_settings (name, value) VALUES ('session_key', ?1) ON CONFLICT DO NOTHING")
        .Bind(1, RandomHex(SERVER_KEY_BYTES))
        .Step();
    Statement select(_db, "SELECT value FROM server_settings WHERE name = 'session_key'");
    std::optional<std::string> key = SelectOne(select);
    transaction.Commit();
    if (!key || key->empty()) {
        throw CloudStoreError("the cloud database holds no session key");
    }
    return *key;
}

// Registers the player when a key is offered and the uid is new, then returns the stored key,
// which need not be the offered one: with K1 stored, offering K2 still returns K1. An unknown uid
// without an offer gives an empty optional. Checking a token against the key is left to the
// caller.
std::optional<std::string> SqliteCloudStore::PlayerKey(const std::string& uid,
                                                       const std::optional<std::string>& offeredKey,
                                                       int64_t now) {
    std::lock_guard lock(_mutex);
    if (offeredKey) {
        Transaction transaction(_db);
        Statement(
            _db,
            "INSERT INTO players (uid, player_key, registered_at) VALUES (?1, ?2, ?3) ON CONFLICT DO NOTHING")
            .Bind(1, uid)
            .Bind(2, *offeredKey)
            .Bind(3, now)
            .Step();
        transaction.Commit();
    }
    Statement select(_db, "SELECT player_key FROM players WHERE uid = ?1");
    select.Bind(1, uid);
    return SelectOne(select);
}

// The newest record by id for GameData, otherwise the player's single save time; empty when the
// player has stored none.
std::optional<std::string> SqliteCloudStore::Read(const std::string& uid, eCloudPath path) {
    std::lock_guard lock(_mutex);
    Statement select(_db, path == eCloudPath::GameData
                              ? "SELECT record FROM game_records WHERE uid = ?1 ORDER BY id DESC LIMIT 1"
                              : "SELECT save_time FROM save_times WHERE uid = ?1");
    select.Bind(1, uid);
    return SelectOne(select);
}

// The uid must already be registered: foreign_keys makes the insert fail otherwise, and the throw
// undoes the whole write.
void SqliteCloudStore::Write(const std::string& uid, eCloudPath path, const std::string& json, int64_t now) {
    std::lock_guard lock(_mutex);
    Transaction transaction(_db);
    if (path == eCloudPath::GameData) {
        Statement(_db, "INSERT INTO game_records (uid, uploaded_at, record) VALUES (?1, ?2, ?3)")
            .Bind(1, uid)
            .Bind(2, now)
            .Bind(3, json)
            .Step();
        // Trims in the same transaction as the insert, so readers never see more than
        // KEPT_RECORDS. Were the limit 3, a player with ids 4, 5, 6 and 7 would lose id 4. ?1
        // appears twice but is bound once.
        Statement(_db,
                  "DELETE FROM game_records WHERE uid = ?1 AND id NOT IN"
                  " (SELECT id FROM game_records WHERE uid = ?1 ORDER BY id DESC LIMIT ?2)")
            .Bind(1, uid)
            .Bind(2, int64_t{KEPT_RECORDS})
            .Step();
    } else {
        // `excluded` is the row that could not be inserted, so a later upload overwrites both the
        // save time and its upload time.
        Statement(_db,
                  "INSERT INTO save_times (uid, save_time, uploaded_at) VALUES (?1, ?2, ?3)"
                  " ON CONFLICT (uid) DO UPDATE SET save_time = excluded.save_time, uploaded_at = "
                  "excluded.uploaded_at")
            .Bind(1, uid)
            .Bind(2, json)
            .Bind(3, now)
            .Step();
    }
    transaction.Commit();
}

// Newest first; a player without records gets an empty list, not an error.
std::vector<KeptRecord> SqliteCloudStore::History(const std::string& uid) {
    std::lock_guard lock(_mutex);
    Statement select(_db, "SELECT record, uploaded_at FROM game_records WHERE uid = ?1 ORDER BY id DESC");
    select.Bind(1, uid);
    std::vector<KeptRecord> kept;
    while (select.Step()) {
        kept.push_back({select.Text(0), select.Int(1)});
    }
    return kept;
}

}  // namespace server
