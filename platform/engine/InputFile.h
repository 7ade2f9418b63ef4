// Reads a file the program is handed (script, settings, term file, language choice) whole, refusing what is
// not a regular file or is over the cap: a directory, /dev/zero or a pipe gets a reason, not an endless read.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class InputFile {
public:
    // Far above any file the game reads (term files and scripts are a few KiB), far below harm.
    static constexpr size_t MAX_BYTES = size_t{4} << 20;

    // The file's bytes, or nullopt with the reason in `error` ("it is a directory, not a file",
    // "it is larger than 4 MiB", or the system's reason it cannot be opened).
    static std::optional<std::string> Read(const std::filesystem::path& path, std::string& error,
                                           size_t maxBytes = MAX_BYTES);
    // Why `path` cannot be read as an input file, or "" when it is a readable regular file. A missing
    // file reports as such; callers for which absence is normal test for that first.
    static std::string Check(const std::filesystem::path& path, size_t maxBytes = MAX_BYTES);
};

}  // namespace engine
