// Keeps a second game off a data directory that a running game uses: two games on one saved game would
// write a mixture of both. The lock is the system's lock on a small file in the directory, which goes
// with the process however it ends, so a killed game leaves nothing stale behind.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

class DataDirectoryLock {
public:
    static constexpr const char* FILE_NAME = "jingleworks.lock";

    // Holds the directory until destroyed. Null with the reason in `error` when another game holds it or
    // the lock file cannot be made; a file system without locks is allowed with a warning in `warning`.
    static std::unique_ptr<DataDirectoryLock> Acquire(const std::filesystem::path& directory,
                                                      std::string& error, std::string& warning);
    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

private:
    explicit DataDirectoryLock(int descriptor) : _descriptor(descriptor) {}

    int _descriptor;
};
