#include "platform/store/PrefsFile.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

namespace store {
namespace {

// Fixed so that tools and support staff can read a save with the sqlite3 shell.
constexpr const char* SCHEMA =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, "
    "type TEXT NOT NULL CHECK (type IN ('int','float','double','bool','string')), "
    "value NOT NULL)";

// SQLite binds a NaN as NULL, which the NOT NULL column refuses, and one refused row would fail every
// later flush. A NaN is therefore stored as this text; infinities and the sign of zero survive as REAL.
constexpr std::string_view NAN_TEXT = "NaN";

std::string UpsertSql(size_t rowCount) {
    std::string sql = "INSERT INTO prefs (key, type, value) VALUES (?, ?, ?)";
    for (size_t i = 1; i < rowCount; ++i) {
        sql += ", (?, ?, ?)";
    }
    return sql + " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
}

bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// Lower case outside quotes and a space only between two words, so that the same table written with
// other line breaks or letter case, as a person typing it in the shell would, still counts as this store.
std::string NormalizeSql(std::string_view sql) {
    std::string normal;
    bool quoted = false;
    bool pendingSpace = false;
    for (char c : sql) {
        if (!quoted && std::isspace(static_cast<unsigned char>(c)) != 0) {
            pendingSpace = true;
            continue;
        }
        if (pendingSpace && !normal.empty() && IsWordChar(normal.back()) && IsWordChar(c)) {
            normal += ' ';
        }
        pendingSpace = false;
        if (c == '\'') {
            quoted = !quoted;
        }
        normal += quoted ? c : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return normal;
}

// Other tables, views and plain indexes, which a tool or a person may have added, are left alone: the
// store reads and writes only its own table. A trigger or a unique index on that table would change
// what the store's own writes do, so a file with one is not this store.
bool ChangesWrites(std::string_view type, std::string_view normalizedSql) {
    return type == "trigger" || (type == "index" && normalizedSql.starts_with("create unique index"));
}

// A row that breaks the table's constraints (a null value, an unknown type) spoils only that key: it is
// skipped with a note when loading. Every other finding means the file itself is damaged.
bool IsRowProblem(std::string_view line) {
    return line.starts_with("NULL value in prefs.") || line.starts_with("CHECK constraint failed in prefs");
}

std::string_view ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text == nullptr
               ? std::string_view{}
               : std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

std::optional<double> DecodeReal(int storage, sqlite3_stmt* statement, int column) {
    switch (storage) {
        case SQLITE_FLOAT:
        case SQLITE_INTEGER:
            return sqlite3_column_double(statement, column);
        case SQLITE_TEXT:
            if (ColumnText(statement, column) == NAN_TEXT) {
                return std::numeric_limits<double>::quiet_NaN();
            }
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

// `storage` is the value's storage class, taken before any conversion: reading a value as another
// class changes what SQLite reports for it afterwards.
std::optional<PrefsValue> DecodeValue(eValueType type, int storage, sqlite3_stmt* statement, int column) {
    switch (type) {
        case eValueType::Int: {
            sqlite3_int64 number = sqlite3_column_int64(statement, column);
            if (storage != SQLITE_INTEGER || number < std::numeric_limits<int>::min() ||
                number > std::numeric_limits<int>::max()) {
                return std::nullopt;
            }
            return PrefsValue(std::in_place_type<int>, static_cast<int>(number));
        }
        case eValueType::Float: {
            // A finite number beyond the float range has no float to be; converting it would be undefined.
            std::optional<double> real = DecodeReal(storage, statement, column);
            if (!real || (std::isfinite(*real) && std::fabs(*real) > std::numeric_limits<float>::max())) {
                return std::nullopt;
            }
            return PrefsValue(std::in_place_type<float>, static_cast<float>(*real));
        }
        case eValueType::Double:
            if (auto real = DecodeReal(storage, statement, column)) {
                return PrefsValue(std::in_place_type<double>, *real);
            }
            return std::nullopt;
        case eValueType::Bool: {
            sqlite3_int64 number = sqlite3_column_int64(statement, column);
            if (storage != SQLITE_INTEGER || (number != 0 && number != 1)) {
                return std::nullopt;
            }
            return PrefsValue(std::in_place_type<bool>, number == 1);
        }
        case eValueType::String:
            if (storage != SQLITE_TEXT) {
                return std::nullopt;
            }
            return PrefsValue(std::in_place_type<std::string>, ColumnText(statement, column));
    }
    return std::nullopt;
}

std::optional<eValueType> ParseType(std::string_view name) {
    for (size_t i = 0; i < TYPE_NAMES.size(); ++i) {
        if (TYPE_NAMES[i] == name) {
            return static_cast<eValueType>(i);
        }
    }
    return std::nullopt;
}

const char* StorageName(int storage) {
    switch (storage) {
        case SQLITE_INTEGER:
            return "an integer";
        case SQLITE_FLOAT:
            return "a real";
        case SQLITE_TEXT:
            return "a text";
        case SQLITE_BLOB:
            return "a blob";
        default:
            return "no value";
    }
}

int BindReal(sqlite3_stmt* statement, int index, double value) {
    if (std::isnan(value)) {
        return sqlite3_bind_text(statement, index, NAN_TEXT.data(), static_cast<int>(NAN_TEXT.size()),
                                 SQLITE_STATIC);
    }
    return sqlite3_bind_double(statement, index, value);
}

int BindValue(sqlite3_stmt* statement, int index, const PrefsValue& value) {
    switch (TypeOf(value)) {
        case eValueType::Int:
            return sqlite3_bind_int(statement, index, std::get<int>(value));
        case eValueType::Float:
            // Widening is exact, and narrowing the stored double gives back the same float.
            return BindReal(statement, index, static_cast<double>(std::get<float>(value)));
        case eValueType::Double:
            return BindReal(statement, index, std::get<double>(value));
        case eValueType::Bool:
            return sqlite3_bind_int(statement, index, std::get<bool>(value) ? 1 : 0);
        case eValueType::String: {
            const auto& text = std::get<std::string>(value);
            return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC,
                                       SQLITE_UTF8);
        }
    }
    return SQLITE_MISUSE;
}

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

void PrefsFile::DatabaseCloser::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

void PrefsFile::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

PrefsFile::~PrefsFile() = default;

PrefsFile::Opening PrefsFile::Open(const std::filesystem::path& path, int busyTimeoutMs) {
    Opening opening;
    bool isEmpty = true;
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
        // Looked at through a read-only connection first: closing a writable one may fold a journal
        // into the file or delete the journal, and a file that turns out damaged must be moved aside
        // exactly as it was found.
        bool needsRecovery = false;
        opening.state = InspectExisting(path, busyTimeoutMs, isEmpty, opening.reason, needsRecovery);
        // A writer that died inside a transaction left a journal that only a writable connection may
        // play back; that brings the file to its last whole write, as the journal is there to do.
        if (needsRecovery && Recover(path, busyTimeoutMs)) {
            opening.state = InspectExisting(path, busyTimeoutMs, isEmpty, opening.reason, needsRecovery);
        }
        if (opening.state != eState::Ready) {
            return opening;
        }
    }
    std::unique_ptr<PrefsFile> file(new PrefsFile());
    opening.state = file->Connect(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, busyTimeoutMs);
    if (opening.state == eState::Ready) {
        opening.state = file->Configure(isEmpty);
    }
    opening.reason = file->_error;
    opening.created = isEmpty;
    if (opening.state == eState::Ready) {
        opening.file = std::move(file);
    }
    return opening;
}

PrefsFile::eState PrefsFile::InspectExisting(const std::filesystem::path& path, int busyTimeoutMs,
                                             bool& isEmpty, std::string& reason, bool& needsRecovery) {
    PrefsFile inspector;
    eState state = inspector.Connect(path, SQLITE_OPEN_READONLY, busyTimeoutMs);
    if (state == eState::Ready) {
        state = inspector.Inspect(isEmpty);
    }
    reason = state == eState::Ready ? std::string() : inspector._error;
    needsRecovery = inspector._lastResultCode == SQLITE_READONLY_ROLLBACK ||
                    inspector._lastResultCode == SQLITE_READONLY_RECOVERY;
    return state;
}

bool PrefsFile::Recover(const std::filesystem::path& path, int busyTimeoutMs) {
    PrefsFile writer;
    // Any read through a writable connection plays a hot journal back first.
    return writer.Connect(path, SQLITE_OPEN_READWRITE, busyTimeoutMs) == eState::Ready &&
           sqlite3_exec(writer._db.get(), "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) ==
               SQLITE_OK;
}

PrefsFile::eState PrefsFile::Connect(const std::filesystem::path& path, int flags, int busyTimeoutMs) {
    sqlite3* db = nullptr;
    int resultCode = sqlite3_open_v2(path.c_str(), &db, flags | SQLITE_OPEN_EXRESCODE, nullptr);
    // SQLite hands out a connection even when opening fails; it still has to be closed.
    _db.reset(db);
    if (resultCode != SQLITE_OK) {
        return Failure(resultCode);
    }
    sqlite3_busy_timeout(db, busyTimeoutMs);
    return eState::Ready;
}

PrefsFile::eState PrefsFile::Inspect(bool& isEmpty) {
    eState state = CheckSchema(isEmpty);
    return state == eState::Ready && !isEmpty ? CheckIntegrity() : state;
}

PrefsFile::eState PrefsFile::CheckSchema(bool& isEmpty) {
    Statement query;
    int resultCode = PrepareStatement(
        "SELECT type, name, tbl_name, sql FROM sqlite_master WHERE substr(name, 1, 7) <> 'sqlite_'", query);
    if (resultCode != SQLITE_OK) {
        return Failure(resultCode);
    }
    bool hasPrefs = false;
    std::string found;
    std::string alters;
    while ((resultCode = sqlite3_step(query.get())) == SQLITE_ROW) {
        std::string_view type = ColumnText(query.get(), 0);
        std::string_view name = ColumnText(query.get(), 1);
        const std::string sql = NormalizeSql(ColumnText(query.get(), 3));
        const std::string object = std::string(type) + " " + std::string(name);
        if (type == "table" && name == "prefs") {
            hasPrefs = sql == NormalizeSql(SCHEMA);
            found += (found.empty() ? "" : ", ") + object;
        } else if (ColumnText(query.get(), 2) == "prefs" && ChangesWrites(type, sql)) {
            alters += (alters.empty() ? "" : ", ") + object;
        } else {
            found += (found.empty() ? "" : ", ") + object;
        }
    }
    if (resultCode != SQLITE_DONE) {
        return Failure(resultCode);
    }
    isEmpty = found.empty() && alters.empty();
    if (!hasPrefs && !found.empty()) {
        _error = "it has no prefs table of the expected layout (found " + found + ")";
        return eState::Damaged;
    }
    if (!alters.empty()) {
        _error = "its prefs table has objects that change what a write does (" + alters + ")";
        return eState::Damaged;
    }
    return eState::Ready;
}

PrefsFile::eState PrefsFile::CheckIntegrity() {
    Statement check;
    int resultCode = PrepareStatement("PRAGMA integrity_check", check);
    if (resultCode != SQLITE_OK) {
        return Failure(resultCode);
    }
    std::string problems;
    while ((resultCode = sqlite3_step(check.get())) == SQLITE_ROW) {
        std::string_view line = ColumnText(check.get(), 0);
        if (line != "ok" && !IsRowProblem(line)) {
            problems += std::string(problems.empty() ? "" : "; ") + std::string(line);
        }
    }
    if (resultCode != SQLITE_DONE) {
        return Failure(resultCode);
    }
    if (!problems.empty()) {
        _error = "it fails the integrity check (" + problems + ")";
        return eState::Damaged;
    }
    return eState::Ready;
}

PrefsFile::eState PrefsFile::Configure(bool createTable) {
    // SQLite quietly falls back to reading a file it may not write; every later flush would then fail.
    if (sqlite3_db_readonly(_db.get(), "main") == 1) {
        _error = "the file is read-only";
        return eState::Unusable;
    }
    Statement journal;
    int resultCode = PrepareStatement("PRAGMA journal_mode=WAL", journal);
    if (resultCode == SQLITE_OK) {
        resultCode = sqlite3_step(journal.get());
    }
    if (resultCode != SQLITE_ROW) {
        return Failure(resultCode);
    }
    std::string_view mode = ColumnText(journal.get(), 0);
    if (mode != "wal") {
        _error = "the write-ahead journal could not be turned on (journal mode " + std::string(mode) + ")";
        return eState::Unusable;
    }
    resultCode = sqlite3_exec(_db.get(), "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (resultCode == SQLITE_OK && createTable) {
        resultCode = sqlite3_exec(_db.get(), SCHEMA, nullptr, nullptr, nullptr);
    }
    const std::pair<const char*, Statement*> statements[] = {
        {"BEGIN IMMEDIATE", &_begin},
        {"COMMIT", &_commit},
        {"ROLLBACK", &_rollback},
        {"DELETE FROM prefs", &_deleteAll},
        {"DELETE FROM prefs WHERE key = ?1", &_delete},
    };
    for (const auto& [sql, statement] : statements) {
        if (resultCode == SQLITE_OK) {
            resultCode = PrepareStatement(sql, *statement);
        }
    }
    for (size_t i = 0; i < _upserts.size() && resultCode == SQLITE_OK; ++i) {
        resultCode = PrepareStatement(UpsertSql(size_t{1} << i).c_str(), _upserts[i]);
    }
    return resultCode == SQLITE_OK ? eState::Ready : Failure(resultCode);
}

PrefsFile::eState PrefsFile::Load(const RowSink& row, const SkipSink& skip) {
    Statement query;
    int resultCode = PrepareStatement("SELECT key, type, value FROM prefs", query);
    if (resultCode != SQLITE_OK) {
        return Failure(resultCode);
    }
    while ((resultCode = sqlite3_step(query.get())) == SQLITE_ROW) {
        std::string key(ColumnText(query.get(), 0));
        std::string_view typeName = ColumnText(query.get(), 1);
        const int storage = sqlite3_column_type(query.get(), 2);
        std::optional<eValueType> type = ParseType(typeName);
        std::optional<PrefsValue> value = type ? DecodeValue(*type, storage, query.get(), 2) : std::nullopt;
        if (value) {
            row(std::move(key), std::move(*value));
        } else {
            skip("key '" + key + "' of type '" + std::string(typeName) + "' holds " + StorageName(storage) +
                 " that does not fit it; it reads as missing");
        }
    }
    return resultCode == SQLITE_DONE ? eState::Ready : Failure(resultCode);
}

bool PrefsFile::Begin() {
    return Run(_begin.get());
}

bool PrefsFile::Commit() {
    return Run(_commit.get());
}

bool PrefsFile::DeleteAll() {
    return Run(_deleteAll.get());
}

bool PrefsFile::Delete(std::string_view key) {
    int resultCode = BindText(_delete.get(), 1, key);
    if (resultCode != SQLITE_OK) {
        RecordError(resultCode);
        return false;
    }
    return Run(_delete.get());
}

bool PrefsFile::Upsert(std::span<const Row> rows) {
    const size_t largestBatch = size_t{1} << (_upserts.size() - 1);
    while (!rows.empty()) {
        const size_t count = std::bit_floor(std::min(rows.size(), largestBatch));
        sqlite3_stmt* statement = _upserts[std::countr_zero(count)].get();
        if (!BindRows(statement, rows.first(count)) || !Run(statement)) {
            return false;
        }
        rows = rows.subspan(count);
    }
    return true;
}

bool PrefsFile::BindRows(sqlite3_stmt* statement, std::span<const Row> rows) {
    int index = 1;
    for (const Row& row : rows) {
        int resultCode = BindText(statement, index, row.key);
        if (resultCode == SQLITE_OK) {
            resultCode = BindText(statement, index + 1, TYPE_NAMES[row.value->index()]);
        }
        if (resultCode == SQLITE_OK) {
            resultCode = BindValue(statement, index + 2, *row.value);
        }
        if (resultCode != SQLITE_OK) {
            RecordError(resultCode);
            return false;
        }
        index += 3;
    }
    return true;
}

void PrefsFile::Rollback() {
    // Some failures (a full disk, an I/O error) already rolled the transaction back.
    if (sqlite3_get_autocommit(_db.get()) == 0) {
        sqlite3_step(_rollback.get());
        sqlite3_reset(_rollback.get());
    }
}

int PrefsFile::PrepareStatement(const char* sql, Statement& statement) {
    sqlite3_stmt* prepared = nullptr;
    int resultCode = sqlite3_prepare_v3(_db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
    statement.reset(prepared);
    return resultCode;
}

bool PrefsFile::Run(sqlite3_stmt* statement) {
    int resultCode = sqlite3_step(statement);
    bool done = resultCode == SQLITE_DONE;
    if (!done) {
        RecordError(resultCode);
    }
    sqlite3_reset(statement);
    return done;
}

void PrefsFile::RecordError(int resultCode) {
    _lastResultCode = resultCode;
    _error = sqlite3_errmsg(_db.get());
    // SQLite says only "disk I/O error" for a full disk, a file-size limit or a vanished device; the
    // system's own reason tells the player which.
    const int primary = resultCode & 0xff;
    if (primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN || primary == SQLITE_FULL) {
        if (const int systemError = LastSystemError(); systemError != 0) {
            _error += std::string(": ") + std::strerror(systemError);
        }
    }
    _error += " (SQLite code " + std::to_string(resultCode) + ")";
}

int PrefsFile::LastSystemError() const {
    if (const int error = sqlite3_system_errno(_db.get()); error != 0) {
        return error;
    }
    // A failed write of the journal is recorded only with the journal file itself.
    int error = 0;
    sqlite3_file* journal = nullptr;
    if (sqlite3_file_control(_db.get(), "main", SQLITE_FCNTL_JOURNAL_POINTER, &journal) == SQLITE_OK &&
        journal != nullptr && journal->pMethods != nullptr) {
        journal->pMethods->xFileControl(journal, SQLITE_FCNTL_LAST_ERRNO, &error);
    }
    if (error == 0) {
        sqlite3_file_control(_db.get(), "main", SQLITE_FCNTL_LAST_ERRNO, &error);
    }
    return error;
}

PrefsFile::eState PrefsFile::Failure(int resultCode) {
    RecordError(resultCode);
    int primary = resultCode & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? eState::Damaged : eState::Unusable;
}

}  // namespace store
