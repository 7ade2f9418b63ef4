#include "platform/engine/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "it is a directory, not a file";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "it is a device, not a file";
    }
    if (S_ISFIFO(mode) || S_ISSOCK(mode)) {
        return "it is a pipe or socket, not a file";
    }
    return "it is not a regular file";
}

std::string TooLarge(size_t maxBytes) {
    constexpr size_t MIB = size_t{1} << 20;
    return "it is larger than " + (maxBytes % MIB == 0 ? std::to_string(maxBytes / MIB) + " MiB"
                                                       : std::to_string(maxBytes) + " bytes");
}

// Closes the descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : _fd(fd) {}
    ~Descriptor() {
        if (_fd >= 0) {
            ::close(_fd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return _fd; }

private:
    int _fd;
};

}  // namespace

std::optional<std::string> InputFile::Read(const std::filesystem::path& path, std::string& error,
                                           size_t maxBytes) {
    // Non-blocking, so that opening a pipe with no writer does not wait; the type is checked on the open
    // descriptor, so the file cannot be swapped between the check and the read.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.Get() < 0) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        error = KindOf(status.st_mode);
        return std::nullopt;
    }
    if (static_cast<uintmax_t>(status.st_size) > maxBytes) {
        error = TooLarge(maxBytes);
        return std::nullopt;
    }
    // Read to the cap and one byte more, as a file may grow after fstat.
    std::string bytes(static_cast<size_t>(status.st_size) + 1, '\0');
    size_t filled = 0;
    while (true) {
        if (filled == bytes.size()) {
            if (bytes.size() > maxBytes) {
                error = TooLarge(maxBytes);
                return std::nullopt;
            }
            bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
        }
        const ssize_t got = ::read(file.Get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            error = std::strerror(errno);
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<size_t>(got);
    }
    bytes.resize(filled);
    return bytes;
}

std::string InputFile::Check(const std::filesystem::path& path, size_t maxBytes) {
    std::string error;
    return Read(path, error, maxBytes) ? "" : error;
}

}  // namespace engine
