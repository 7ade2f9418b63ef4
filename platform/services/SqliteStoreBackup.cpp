/*
 * Copies the store database into a time-stamped file with SQLite's backup interface and prunes old
 * copies. BackUp finds a free name, copies, and calls DropOldest only after the copy succeeded, so
 * a failed backup does not cost an older one. Pruning relies on the names sorting by time. Errors
 * come back as text, and an empty string means success.
 */
#include "platform/services/SqliteStoreBackup.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

namespace services {

namespace {

constexpr std::string_view PREFIX = "prefs-";
constexpr std::string_view SUFFIX = ".sqlite3";

std::string CopyDatabase(const std::filesystem::path& from, const std::filesystem::path& to) {
    sqlite3* source = nullptr;
    sqlite3* target = nullptr;
    std::string error;
    // If the source does not open, the target is not tried and stays null. Both are closed below
    // in every case, as SQLite can hand out a handle even when opening fails and closing null does
    // nothing.
    if (sqlite3_open_v2(from.c_str(), &source, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
        sqlite3_open(to.c_str(), &target) != SQLITE_OK) {
        error = "cannot open " + from.string() + " or " + to.string();
    } else if (sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main")) {
        // A page count of -1 copies everything in one step, so any result but SQLITE_DONE, a
        // locked database included, is a failure.
        const int step = sqlite3_backup_step(backup, -1);
        sqlite3_backup_finish(backup);
        if (step != SQLITE_DONE) {
            error = std::string("backup failed: ") + sqlite3_errmsg(target);
        }
    } else {
        error = std::string("backup failed: ") + sqlite3_errmsg(target);
    }
    sqlite3_close(source);
    sqlite3_close(target);
    return error;
}

// Local time to the millisecond, so two backups of one second have two names and the names sort by time.
std::string TimeStamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    std::array<char, 32> text{};
    const size_t length = std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
    std::array<char, 8> ms{};
    // Zero padding keeps text order equal to time order: 7 ms gives "-007", which sorts before
    // "-012".
    std::snprintf(ms.data(), ms.size(), "-%03d", static_cast<int>(millis));
    return std::string(text.data(), length) + ms.data();
}

}  // namespace

SqliteStoreBackup::SqliteStoreBackup(std::filesystem::path storeFile, std::filesystem::path dataDirectory)
    : _store(std::move(storeFile)), _directory(std::move(dataDirectory)) {}

std::string SqliteStoreBackup::BackUp() {
    std::error_code ec;
    std::filesystem::create_directories(Folder(), ec);
    if (ec) {
        return "cannot make " + Folder().string() + ": " + ec.message();
    }
    // A number after the stamp keeps backups of one millisecond apart, still sorting by time.
    const std::string stamp = std::string(PREFIX) + TimeStamp() + "-";
    std::filesystem::path target;
    // The empty target forces the first pass, which tries 000; each name already taken moves on to
    // the next number.
    for (int n = 0; target.empty() || std::filesystem::exists(target, ec); ++n) {
        std::array<char, 16> number{};
        std::snprintf(number.data(), number.size(), "%03d", n);
        target = Folder() / (stamp + number.data() + std::string(SUFFIX));
    }
    std::string error = CopyDatabase(_store, target);
    if (!error.empty()) {
        // A partial copy left here would later count as a backup and push out a complete one.
        std::filesystem::remove(target, ec);
        return error;
    }
    DropOldest();
    return "";
}

void SqliteStoreBackup::DropOldest() const {
    std::vector<std::filesystem::path> backups;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), ec)) {
        const std::string name = entry.path().filename().string();
        // Other files in the folder are neither counted nor removed.
        if (name.starts_with(PREFIX) && name.ends_with(SUFFIX)) {
            backups.push_back(entry.path());
        }
    }
    std::sort(backups.begin(), backups.end());
    // With KEPT + 2 backups this removes indexes 0 and 1, the oldest. Adding to i avoids
    // subtracting from the unsigned size, which would wrap round when there are fewer than KEPT.
    for (size_t i = 0; i + KEPT < backups.size(); ++i) {
        std::filesystem::remove(backups[i], ec);
    }
}

}  // namespace services
