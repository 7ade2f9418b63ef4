// Helpers for the store tests: a temporary directory, a raw SQLite connection to look at or tamper
// with a store file the way a tool would, and a guard that makes file permissions apply even to root.
#pragma once

#include "support/ScopedNoFileOverride.h"

#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

namespace store::test {

// A fresh directory under the system's temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

// A second connection to a store file, outside the store.
class RawDb {
public:
    explicit RawDb(const std::filesystem::path& path);
    ~RawDb();
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    // Runs SQL and fails the test when SQLite refuses it.
    void Exec(const std::string& sql);
    // Runs SQL and returns SQLite's result code instead.
    int TryExec(const std::string& sql);
    // The first column of every row, as text ("NULL" for a null).
    std::vector<std::string> Column(const std::string& sql);
    sqlite3* Handle() const { return _db; }

private:
    sqlite3* _db = nullptr;
};

using ScopedNoFileOverride = testsupport::ScopedNoFileOverride;

std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);

}  // namespace store::test
