/*
 * Finds the default data directory from the environment and proves that a chosen directory can be
 * used. Prepare notes which folders are missing, creates them and has CheckWritable write a probe
 * file. If any of this fails, it uses its notes to remove the folders again.
 */
#include "app/DataDirectory.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

fs::path DataDirectory::Default(const EnvironmentLookup& getEnvironment, std::string& error) {
    // The XDG rules ignore a relative XDG_DATA_HOME.
    const char* dataHome = getEnvironment("XDG_DATA_HOME");
    if (dataHome != nullptr && fs::path(dataHome).is_absolute()) {
        return fs::path(dataHome) / APP_FOLDER;
    }
    const char* home = getEnvironment("HOME");
    // An empty or relative HOME is refused like an unset one, as the path built from it would
    // depend on the working directory.
    if (home == nullptr || !fs::path(home).is_absolute()) {
        error = "no data directory: HOME is not set; give one with --data-dir DIR";
        return {};
    }
    return fs::path(home) / ".local" / "share" / APP_FOLDER;
}

bool DataDirectory::Prepare(const fs::path& directory, std::string& error) {
    const fs::path absolute = fs::absolute(directory);
    std::vector<fs::path> made;
    // Climbs until something exists or the root, which is its own parent, is reached. If only
    // /home/u exists, /home/u/a/b notes a/b and then a. symlink_status does not follow links, so a
    // dangling link counts as existing and is never noted for removal.
    for (fs::path p = absolute; !p.empty() && p != p.parent_path(); p = p.parent_path()) {
        std::error_code ec;
        if (fs::exists(fs::symlink_status(p, ec))) {
            break;
        }
        made.push_back(p);
    }
    std::error_code ec;
    fs::create_directories(absolute, ec);
    bool ok = !ec;
    if (!ok) {
        error = "data directory " + directory.string() + " cannot be created: " + ec.message();
    } else if (!fs::is_directory(absolute, ec)) {
        error = "data directory " + directory.string() + " is not a directory";
        ok = false;
    } else {
        ok = CheckWritable(absolute, error);
        if (!ok) {
            error = "data directory " + directory.string() + " cannot be written: " + error;
        }
    }
    if (!ok) {
        // Deepest first; only the folders this call made, and only while they are empty.
        for (const fs::path& p : made) {
            std::error_code ignored;
            fs::remove(p, ignored);
        }
    }
    return ok;
}

bool DataDirectory::CheckWritable(const fs::path& directory, std::string& error) {
    const fs::path probe = directory / (".write-check-" + std::to_string(::getpid()));
    // O_EXCL makes the open fail if the name is already taken, so no existing file is overwritten;
    // the process id keeps two running games from sharing a probe.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    const bool written = ::write(fd, "x", 1) == 1;
    // Saved at once, because close and unlink may overwrite errno.
    const int writeErrno = errno;
    ::close(fd);
    ::unlink(probe.c_str());
    if (!written) {
        error = std::strerror(writeErrno);
    }
    return written;
}
