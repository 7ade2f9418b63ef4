// Asset names come from the scene; a name may not climb out of the asset folder.
#pragma once

#include <filesystem>
#include <string_view>

namespace sdl {

inline bool StaysInside(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') {
        return false;
    }
    for (const std::filesystem::path& part : std::filesystem::path(name)) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

}  // namespace sdl
