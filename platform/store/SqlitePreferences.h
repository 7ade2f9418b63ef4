// The player's preferences store kept in one SQLite file. Reads come from memory, writes are staged in
// memory, and Flush writes every staged change in one transaction, so a crash leaves the file as of
// the last whole flush.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/store/PrefsFile.h"
#include "platform/store/StagedPreferences.h"

namespace store {

class SqlitePreferences;

// How opening the store went, for the developer log and for telling the player.
enum class eOpenOutcome {
    Opened,      // the existing store was read
    Created,     // there was no store yet; a new one was made
    MovedAside,  // the file was not a usable store; it was renamed to movedAsidePath and a new one made
    Failed,      // no store could be opened or written; the reason names the path
};

struct OpenResult {
    std::unique_ptr<SqlitePreferences> prefs;  // null only when Failed
    eOpenOutcome outcome = eOpenOutcome::Failed;
    std::filesystem::path movedAsidePath;  // where the unusable file went, when MovedAside
    std::string reason;                    // why the file was moved aside, or why opening failed
};

class SqlitePreferences final : public StagedPreferences {
public:
    using LogHook = std::function<void(const std::string&)>;
    struct Options {
        LogHook log;  // the developer log; receives every failure and every oddity met in the file
        // How long a flush waits for another process that holds the file before it fails.
        int busyTimeoutMs = 250;
    };

    static constexpr const char* FILE_NAME = "prefs.sqlite3";

    // Opens the store file at `path`, creating it and its directory if needed.
    static OpenResult Open(const std::filesystem::path& path, Options options);
    static OpenResult Open(const std::filesystem::path& path) { return Open(path, Options{}); }
    // Opens FILE_NAME in the player's data directory.
    static OpenResult OpenInDirectory(const std::filesystem::path& directory, Options options);

    ~SqlitePreferences() override;

    // Writes every staged change in one transaction. When it fails, the reason is in LastError and the
    // developer log, every staged change stays in memory (reads still see it), and the next flush that
    // can write persists them all.
    bool Flush() override;

    // Why the last flush failed; empty after a flush that succeeded.
    const std::string& LastError() const { return _lastError; }
    const std::filesystem::path& Path() const { return _path; }

private:
    SqlitePreferences(std::filesystem::path path, std::unique_ptr<PrefsFile> file, LogHook log);
    // Opens the file once; a file that is not this store sets `damage` instead of failing.
    static OpenResult TryOpen(const std::filesystem::path& path, const Options& options, std::string& damage);
    static OpenResult Refuse(const std::filesystem::path& path, const std::string& why, const LogHook& log);
    static std::string CheckWritableDirectory(const std::filesystem::path& directory);
    static std::string MoveAside(const std::filesystem::path& path, std::filesystem::path& aside);
    PrefsFile::eState LoadRows();
    bool StillAtPath() const;
    bool WriteStaged();
    bool FailFlush(const std::string& why);
    void Log(const std::string& text) const;
    void ReportDamage(const std::string& note) const override;

    std::filesystem::path _path;
    std::unique_ptr<PrefsFile> _file;
    // The identity of the file that was opened: SQLite would go on writing into a file that was moved
    // or deleted under it, and every such flush would be lost.
    uint64_t _device = 0;
    uint64_t _inode = 0;
    LogHook _log;
    std::string _lastError;
};

}  // namespace store
