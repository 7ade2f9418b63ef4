// Picks the name a store file that cannot be used is moved to: beside it, stamped with the time, and
// never the name of a file that already exists, so nothing the player had is overwritten.
#pragma once

#include <ctime>
#include <filesystem>
#include <span>
#include <string_view>

namespace store {

class AsidePath {
public:
    // The first of FILE.broken-YYYYMMDD-HHMMSS, then with -2, -3, ... appended (local time of `when`),
    // at which neither that name nor that name followed by any of `companionSuffixes` exists.
    static std::filesystem::path Choose(const std::filesystem::path& file, std::time_t when,
                                        std::span<const std::string_view> companionSuffixes);

private:
    static bool IsFree(const std::filesystem::path& candidate, std::span<const std::string_view> suffixes);
};

}  // namespace store
