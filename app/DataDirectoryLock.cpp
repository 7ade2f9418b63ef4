#include "app/DataDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

std::unique_ptr<DataDirectoryLock> DataDirectoryLock::Acquire(const std::filesystem::path& directory,
                                                              std::string& error, std::string& warning) {
    const std::filesystem::path file = directory / FILE_NAME;
    // Close-on-exec: a browser or mail program the game opens must not keep the directory locked.
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        error = "cannot lock the data directory " + directory.string() + ": " + file.string() + ": " +
                std::strerror(errno);
        return nullptr;
    }
    int result = 0;
    while ((result = ::flock(descriptor, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (result == 0) {
        return std::unique_ptr<DataDirectoryLock>(new DataDirectoryLock(descriptor));
    }
    const int reason = errno;
    if (reason == EWOULDBLOCK) {
        error = "the saved game in " + directory.string() + " is in use by another jingleworks";
        ::close(descriptor);
        return nullptr;
    }
    // Some network file systems have no locks; refusing to play there would be worse than the risk.
    warning = "the data directory " + directory.string() + " cannot be locked (" + std::strerror(reason) +
              "); a second game started on it would not be stopped";
    return std::unique_ptr<DataDirectoryLock>(new DataDirectoryLock(descriptor));
}

DataDirectoryLock::~DataDirectoryLock() {
    // Closing the descriptor releases the lock.
    ::close(_descriptor);
}
