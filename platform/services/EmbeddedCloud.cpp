/*
 * Keeps JSON values by path in a SQLite table, for the signed-in user only. SignInWithIdToken sets
 * _uid, which IsOwnPath uses to decide what ReadNow and WriteNow may touch, so sign-in has to come
 * before either can succeed. The database is opened by the first permitted read or write and stays
 * open until destruction. The work is done inside the call, while the callbacks are posted to the
 * queue.
 */
#include "platform/services/EmbeddedCloud.h"

#include <sqlite3.h>

#include <chrono>

#include "platform/engine/MainThreadQueue.h"
#include "platform/services/ProfileGamesPlatform.h"

namespace services {

namespace {

constexpr const char* SCHEMA =
    "CREATE TABLE IF NOT EXISTS cloud (path TEXT PRIMARY KEY, value TEXT NOT NULL)";

int64_t UnixNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Finalizes its statement on every way out.
struct Statement {
    // Stays null when the SQL cannot be prepared; sqlite3_finalize accepts null, so the destructor
    // needs no test.
    sqlite3_stmt* stmt = nullptr;
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
};

}  // namespace

EmbeddedCloud::EmbeddedCloud(std::filesystem::path file, ProfileGamesPlatform& platform,
                             engine::MainThreadQueue& queue)
    : _file(std::move(file)), _platform(platform), _queue(queue) {}

EmbeddedCloud::~EmbeddedCloud() {
    sqlite3_close(_db);
}

void EmbeddedCloud::SignInWithIdToken(std::string idToken, std::function<void(bool)> done) {
    const PlayerProfile* profile = _platform.Profile();
    // Without a profile there is no secret to check against, so the sign-in fails. A failed check
    // leaves _uid as it was.
    const auto uid = profile != nullptr ? PlayerProfile::VerifyIdToken(idToken, profile->Secret(), UnixNow())
                                        : std::nullopt;
    if (uid) {
        _uid = *uid;
    }
    _queue.Post([done = std::move(done), ok = uid.has_value()] {
        if (done) {
            done(ok);
        }
    });
}

bool EmbeddedCloud::Open(std::string& error) {
    if (_db != nullptr) {
        return true;
    }
    if (sqlite3_open(_file.c_str(), &_db) != SQLITE_OK ||
        sqlite3_exec(_db, SCHEMA, nullptr, nullptr, nullptr) != SQLITE_OK) {
        // The message belongs to the connection, so it is copied before the close. SQLite usually
        // gives a handle even when opening fails, and that handle must be closed too; it is null
        // only when memory ran out.
        error = _db != nullptr ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close(_db);
        // Back to null so that the next call tries again and the destructor does not close the
        // handle twice.
        _db = nullptr;
        return false;
    }
    // A lock held by another connection is waited on for up to 1000 ms before a statement fails as
    // busy.
    sqlite3_busy_timeout(_db, 1000);
    return true;
}

bool EmbeddedCloud::IsOwnPath(const std::string& path) const {
    // For uid "7" only "User/7/GameData" and "User/7/SaveTime" pass. Without the empty test,
    // "User//GameData" would pass before any sign-in.
    return !_uid.empty() && (path == "User/" + _uid + "/GameData" || path == "User/" + _uid + "/SaveTime");
}

CloudReadResult EmbeddedCloud::ReadNow(const std::string& path) {
    CloudReadResult read;
    if (!IsOwnPath(path)) {
        read.error = "not the signed-in user's path: " + path;
        return read;
    }
    if (!Open(read.error)) {
        return read;
    }
    const Statement select(_db, "SELECT value FROM cloud WHERE path = ?1");
    sqlite3_bind_text(select.stmt, 1, path.c_str(), -1, SQLITE_TRANSIENT);
    // The path is the primary key, so there is at most one row and one step is enough.
    const int step = sqlite3_step(select.stmt);
    if (step == SQLITE_ROW) {
        read.result = eCloudRead::Value;
        read.json = reinterpret_cast<const char*>(sqlite3_column_text(select.stmt, 0));
    } else if (step == SQLITE_DONE) {
        read.result = eCloudRead::NoValue;
    } else {
        read.error = sqlite3_errmsg(_db);
    }
    return read;
}

bool EmbeddedCloud::WriteNow(const std::string& path, const std::string& json, std::string& error) {
    if (!IsOwnPath(path)) {
        error = "not the signed-in user's path: " + path;
        return false;
    }
    if (!Open(error)) {
        return false;
    }
    const Statement upsert(_db,
                           "INSERT INTO cloud (path, value) VALUES (?1, ?2) "
                           "ON CONFLICT(path) DO UPDATE SET value = excluded.value");
    sqlite3_bind_text(upsert.stmt, 1, path.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(upsert.stmt, 2, json.c_str(), static_cast<int>(json.size()), SQLITE_TRANSIENT);
    // An insert gives no rows, so success is SQLITE_DONE, not SQLITE_ROW.
    if (sqlite3_step(upsert.stmt) != SQLITE_DONE) {
        error = sqlite3_errmsg(_db);
        return false;
    }
    return true;
}

void EmbeddedCloud::Read(std::string path, std::function<void(const CloudReadResult&)> done) {
    // ReadNow runs while the capture is built, before Post; only the finished result waits in the
    // queue.
    _queue.Post([done = std::move(done), read = ReadNow(path)] {
        if (done) {
            done(read);
        }
    });
}

void EmbeddedCloud::Write(std::string path, std::string json, std::function<void(bool)> done) {
    std::string error;
    const bool written = WriteNow(path, json, error);
    _queue.Post([done = std::move(done), written] {
        if (done) {
            done(written);
        }
    });
}

}  // namespace services
