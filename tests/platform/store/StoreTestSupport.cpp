/*
 * Gives a store test a scratch directory that cleans up after itself, a plain SQLite connection,
 * and whole-file reads and writes in binary. Setup trouble is reported with ADD_FAILURE, which
 * fails the test but lets it run on, so a later step may meet a missing directory or an unopened
 * database.
 */
#include "StoreTestSupport.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

namespace store::test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "jw-store-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so the real name is known only after this call.
    if (mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "cannot make a temporary directory";
    }
    _path = pattern;
}

TempDir::~TempDir() {
    // The error_code overloads report failures here instead of throwing out of a destructor.
    std::error_code error;
    // A test may leave a directory read-only; removal needs it writable again.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(_path, error)) {
        if (entry.is_directory(error)) {
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, error);
        }
    }
    // The iterator visits what lies below the root, not the root itself.
    std::filesystem::permissions(_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 error);
    std::filesystem::remove_all(_path, error);
}

RawDb::RawDb(const std::filesystem::path& path) {
    if (sqlite3_open(path.c_str(), &_db) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << path << ": " << sqlite3_errmsg(_db);
    }
    sqlite3_busy_timeout(_db, 2000);
}

RawDb::~RawDb() {
    // SQLite usually gives a handle even when opening fails, and it must still be closed; a null
    // one is accepted.
    sqlite3_close_v2(_db);
}

void RawDb::Exec(const std::string& sql) {
    int resultCode = TryExec(sql);
    EXPECT_EQ(resultCode, SQLITE_OK) << sql << ": " << sqlite3_errmsg(_db);
}

int RawDb::TryExec(const std::string& sql) {
    return sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, nullptr);
}

std::vector<std::string> RawDb::Column(const std::string& sql) {
    std::vector<std::string> values;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(_db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sql << ": " << sqlite3_errmsg(_db);
        return values;
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // The text pointer lasts only until the next step, so it is copied now.
        values.emplace_back(text == nullptr ? "NULL" : text);
    }
    sqlite3_finalize(statement);
    return values;
}

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace store::test
