/*
 * Runs the preferences store over one SQLite file, from opening it to flushing. Open probes the
 * directory, then tries the file; a file that is not a usable store is renamed aside with its
 * companions and the open is tried once more. Loaded rows go into the in-memory map of
 * StagedPreferences, which answers the reads. Flush sends the staged changes back through
 * PrefsFile in one transaction and clears the staging only after the commit. Failures come back as
 * text in OpenResult or LastError and also go to the log hook.
 */
#include "platform/store/SqlitePreferences.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <vector>

#include "platform/store/AsidePath.h"
#include "platform/store/PrefsFile.h"

namespace store {

// The device and inode are taken once, after PrefsFile has opened the file, and StillAtPath
// compares against them before each write.
SqlitePreferences::SqlitePreferences(std::filesystem::path path, std::unique_ptr<PrefsFile> file, LogHook log)
    : _path(std::move(path)), _file(std::move(file)), _log(std::move(log)) {
    struct stat status {};
    if (::stat(_path.c_str(), &status) == 0) {
        _device = status.st_dev;
        _inode = status.st_ino;
    }
}

// Nothing is flushed here, so changes staged after the last successful Flush are lost unless the
// owner flushes first.
SqlitePreferences::~SqlitePreferences() = default;

OpenResult SqlitePreferences::OpenInDirectory(const std::filesystem::path& directory, Options options) {
    return Open(directory / FILE_NAME, std::move(options));
}

OpenResult SqlitePreferences::Open(const std::filesystem::path& path, Options options) {
    std::filesystem::path directory =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    // An empty string means success here and in MoveAside; any other text is the reason, worded to
    // fit into the message of Refuse.
    std::string problem = CheckWritableDirectory(directory);
    if (!problem.empty()) {
        return Refuse(path, problem, options.log);
    }
    std::string damage;
    OpenResult result = TryOpen(path, options, damage);
    // Empty damage covers two results: the store opened, or TryOpen has already refused and
    // logged. Only a damaged file goes on to be moved, so a locked or unreadable one stays where
    // it is.
    if (damage.empty()) {
        return result;
    }
    std::filesystem::path aside;
    problem = MoveAside(path, aside);
    if (!problem.empty()) {
        return Refuse(path, "it is not a usable store (" + damage + ") and " + problem, options.log);
    }
    if (options.log) {
        options.log("prefs: " + path.string() + " is not a usable store (" + damage + "); moved it to " +
                    aside.string() + " and started a new one");
    }
    // The second attempt is the last one. If it also reports damage, the open fails instead of
    // moving files aside again and again.
    std::string again;
    result = TryOpen(path, options, again);
    if (result.prefs) {
        result.outcome = eOpenOutcome::MovedAside;
        result.movedAsidePath = aside;
        result.reason = damage;
    } else if (!again.empty()) {
        result = Refuse(path, "a new store could not be made (" + again + ")", options.log);
    }
    return result;
}

// Ends in one of three ways: a store in `prefs`; an empty result with `damage` set, which tells
// Open to move the file; or a logged refusal with `damage` untouched.
OpenResult SqlitePreferences::TryOpen(const std::filesystem::path& path, const Options& options,
                                      std::string& damage) {
    PrefsFile::Opening opening = PrefsFile::Open(path, options.busyTimeoutMs);
    if (opening.state == PrefsFile::eState::Ready) {
        std::unique_ptr<SqlitePreferences> prefs(
            new SqlitePreferences(path, std::move(opening.file), options.log));
        opening.state = prefs->LoadRows();
        if (opening.state == PrefsFile::eState::Ready) {
            OpenResult result;
            result.prefs = std::move(prefs);
            result.outcome = opening.created ? eOpenOutcome::Created : eOpenOutcome::Opened;
            return result;
        }
        // A failed load leaves its reason in the PrefsFile, not in `opening`, so it is copied
        // before `prefs` goes out of scope. That also destroys the PrefsFile before Open renames
        // anything.
        opening.reason = prefs->_file->Error();
    }
    if (opening.state == PrefsFile::eState::Damaged) {
        damage = opening.reason;
        return {};
    }
    return Refuse(path, opening.reason, options.log);
}

OpenResult SqlitePreferences::Refuse(const std::filesystem::path& path, const std::string& why,
                                     const LogHook& log) {
    OpenResult result;
    result.reason = "cannot use the preferences store " + path.string() + ": " + why;
    if (log) {
        log("prefs: " + result.reason);
    }
    return result;
}

std::string SqlitePreferences::CheckWritableDirectory(const std::filesystem::path& directory) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        return "the directory " + directory.string() + " cannot be created: " + error.message();
    }
    // A real file is made and removed because permission bits alone do not tell: the owner of the
    // process may be exempt from them, or the file system may be mounted read-only.
    std::filesystem::path probe = directory / ".prefs-write-test";
    // Without O_EXCL, a probe left behind by a killed process is simply reused and does not make
    // the directory look unwritable.
    int descriptor = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        return "the directory " + directory.string() + " cannot be written: " + std::strerror(errno);
    }
    ::close(descriptor);
    ::unlink(probe.c_str());
    return {};
}

std::string SqlitePreferences::MoveAside(const std::filesystem::path& path, std::filesystem::path& aside) {
    aside = AsidePath::Choose(path, std::time(nullptr), PrefsFile::COMPANION_SUFFIXES);
    std::error_code error;
    // The main file goes first: if this rename fails, nothing has moved yet. If a companion fails
    // later, the main file is already at `aside` and Open refuses to go on.
    std::filesystem::rename(path, aside, error);
    if (error) {
        return "it could not be moved to " + aside.string() + ": " + error.message();
    }
    for (std::string_view suffix : PrefsFile::COMPANION_SUFFIXES) {
        std::filesystem::path companion = path;
        companion += suffix;
        // symlink_status looks at the link itself, so even a dangling link under a companion's
        // name is found and moved out of the new store's way.
        if (!std::filesystem::exists(std::filesystem::symlink_status(companion, error))) {
            continue;
        }
        std::filesystem::path companionAside = aside;
        // Each companion keeps its suffix on the new name, so a "-wal" file still sits beside the
        // database it belongs to.
        companionAside += suffix;
        std::filesystem::rename(companion, companionAside, error);
        if (error) {
            return "its companion " + companion.string() + " could not be moved: " + error.message();
        }
    }
    return {};
}

PrefsFile::eState SqlitePreferences::LoadRows() {
    // Rows enter through LoadValue, so they do not count as staged. A skipped row is only logged
    // and its key reads as absent, though DeleteKey can still remove it from the file.
    return _file->Load(
        [this](std::string key, PrefsValue value) { LoadValue(std::move(key), std::move(value)); },
        [this](const std::string& reason) { ReportDamage(reason); });
}

void SqlitePreferences::ReportDamage(const std::string& note) const {
    Log("prefs: " + _path.string() + ": " + note);
}

bool SqlitePreferences::Flush() {
    if (!HasStagedChanges()) {
        return true;
    }
    // Checked before the transaction begins, so a file that was moved or replaced gets no write
    // and the changes stay staged.
    if (!StillAtPath()) {
        return FailFlush("the file is no longer there (moved or deleted while open)");
    }
    if (!WriteStaged()) {
        _file->Rollback();
        return FailFlush(_file->Error());
    }
    // Reached only after a commit; clearing the staging any earlier would lose the changes of a
    // failed flush.
    MarkFlushed();
    _lastError.clear();
    return true;
}

// Returns false in every case, so Flush can return its result directly.
bool SqlitePreferences::FailFlush(const std::string& why) {
    _lastError = "could not save preferences to " + _path.string() + ": " + why;
    Log("prefs: " + _lastError);
    return false;
}

bool SqlitePreferences::StillAtPath() const {
    struct stat status {};
    // Both numbers are compared because an inode is unique only within its device. Another file
    // put at the same path fails the test just as a missing one does.
    return ::stat(_path.c_str(), &status) == 0 && status.st_dev == _device && status.st_ino == _inode;
}

// The order is wipe, deletes, then values. After DeleteKey("a") and SetInt("a", 2), the key is
// staged both ways: its row is deleted first and then written as 2. A false return leaves the
// transaction for Flush to roll back.
bool SqlitePreferences::WriteStaged() {
    if (!_file->Begin()) {
        return false;
    }
    if (StagedDeleteAll() && !_file->DeleteAll()) {
        return false;
    }
    for (const std::string& key : StagedDeletes()) {
        if (!_file->Delete(key)) {
            return false;
        }
    }
    // The rows point at keys and values inside the entry map, so the map must not change until
    // Upsert returns.
    std::vector<PrefsFile::Row> rows;
    ForEachStagedValue([&rows](const std::string& key, const PrefsValue& value) {
        rows.push_back({key, &value});
    });
    return _file->Upsert(rows) && _file->Commit();
}

void SqlitePreferences::Log(const std::string& text) const {
    if (_log) {
        _log(text);
    }
}

}  // namespace store
