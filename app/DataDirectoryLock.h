// Keeps a second game off the data directory of a running one, which would save a mixture of both: a system
// lock on a file in the directory, which goes with the process however it ends, so nothing stale is left.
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
