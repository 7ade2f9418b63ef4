/*
 * Builds a time-stamped name and counts upwards until the name and its companions are all free; it
 * only picks the path and moves nothing.
 */
#include "platform/store/AsidePath.h"

#include <string>

namespace store {

bool AsidePath::IsFree(const std::filesystem::path& candidate, std::span<const std::string_view> suffixes) {
    std::error_code error;
    // The link itself is examined, not its target, so a dangling symbolic link also counts as
    // taken.
    if (std::filesystem::exists(std::filesystem::symlink_status(candidate, error))) {
        return false;
    }
    for (std::string_view suffix : suffixes) {
        std::filesystem::path companion = candidate;
        companion += suffix;
        if (std::filesystem::exists(std::filesystem::symlink_status(companion, error))) {
            return false;
        }
    }
    return true;
}

std::filesystem::path AsidePath::Choose(const std::filesystem::path& file, std::time_t when,
                                        std::span<const std::string_view> companionSuffixes) {
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, ".broken-%Y%m%d-%H%M%S", &local);
    std::filesystem::path base = file;
    base += stamp;
    std::filesystem::path candidate = base;
    for (int counter = 2; !IsFree(candidate, companionSuffixes); ++counter) {
        // Restarting from the base keeps counters from piling up: after a taken -2 comes -3, not
        // -2-3.
        candidate = base;
        candidate += "-" + std::to_string(counter);
    }
    return candidate;
}

}  // namespace store
