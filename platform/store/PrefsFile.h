// The SQLite file behind SqlitePreferences: checks that a file is this store, loads its rows, and writes
// staged changes inside one transaction. It is the only class here that talks to SQLite.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/store/PrefsValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace store {

class PrefsFile {
public:
    enum class eState {
        Ready,     // the file is this store and can be written
        Damaged,   // the file is not this store (not SQLite, corrupt, another schema): move it aside
        Unusable,  // the file could not be opened or written at all (permissions, locks, I/O): leave it be
    };
    struct Opening {
        std::unique_ptr<PrefsFile> file;  // set when Ready
        eState state = eState::Unusable;
        bool created = false;  // the table did not exist and was created
        std::string reason;    // why the file is Damaged or Unusable
    };
    // A value to write; it points into the caller's values, which must outlive the call.
    struct Row {
        std::string_view key;
        const PrefsValue* value;
    };
    using RowSink = std::function<void(std::string key, PrefsValue value)>;
    using SkipSink = std::function<void(const std::string& reason)>;

    // The files SQLite keeps beside the store: they belong to it, and one left behind by another file
    // would be replayed into a fresh one.
    static constexpr std::array<std::string_view, 3> COMPANION_SUFFIXES{"-wal", "-shm", "-journal"};

    static Opening Open(const std::filesystem::path& path, int busyTimeoutMs);
    ~PrefsFile();
    PrefsFile(const PrefsFile&) = delete;
    PrefsFile& operator=(const PrefsFile&) = delete;

    // Reads every row. A row whose value does not fit its type is left out and reported to `skip`.
    eState Load(const RowSink& row, const SkipSink& skip);

    // One write transaction. After a failed step the caller rolls back; Error() says why it failed.
    bool Begin();
    bool DeleteAll();
    bool Delete(std::string_view key);
    bool Upsert(std::span<const Row> rows);
    bool Commit();
    void Rollback();
    const std::string& Error() const { return _error; }

private:
    struct DatabaseCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    PrefsFile() = default;
    // Looks at an existing file read-only; needsRecovery when a dead writer's journal must be played
    // back before it can be read.
    static eState InspectExisting(const std::filesystem::path& path, int busyTimeoutMs, bool& isEmpty,
                                  std::string& reason, bool& needsRecovery);
    static bool Recover(const std::filesystem::path& path, int busyTimeoutMs);
    eState Connect(const std::filesystem::path& path, int flags, int busyTimeoutMs);
    eState Inspect(bool& isEmpty);
    eState CheckSchema(bool& isEmpty);
    eState CheckIntegrity();
    eState Configure(bool createTable);
    int PrepareStatement(const char* sql, Statement& statement);
    bool BindRows(sqlite3_stmt* statement, std::span<const Row> rows);
    bool Run(sqlite3_stmt* statement);
    void RecordError(int resultCode);
    // The system's error number behind SQLite's last I/O failure, or 0.
    int LastSystemError() const;
    eState Failure(int resultCode);

    // Declared first so that it is closed after every statement is finalized.
    std::unique_ptr<sqlite3, DatabaseCloser> _db;
    Statement _begin;
    Statement _commit;
    Statement _rollback;
    Statement _deleteAll;
    Statement _delete;
    // Rows go in batches of 1, 2, 4, ... 64 per statement, the batch of 2^i rows at index i: the table's
    // type check builds a small lookup table once per statement, which row by row was most of a flush.
    std::array<Statement, 7> _upserts;
    std::string _error;
    int _lastResultCode = 0;  // SQLite's extended code behind _error
};

}  // namespace store
