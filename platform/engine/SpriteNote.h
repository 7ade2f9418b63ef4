// What a host found for a sprite name when it last drew it, kept on the component that names the
// sprite, so that drawing the same picture again costs no lookup by name. The engine never reads it.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

struct SpriteNote {
    std::string name;         // the name the entry was found for
    void* entry = nullptr;    // the host's record of that sprite
    void* picture = nullptr;  // the host's picture drawn last, for a size of `drawnPixels`
    float drawnPixels = 0.0f;
    bool drawnWide = false;
    uint64_t generation = 0;  // the host's generation of records the entry and picture belong to
};

}  // namespace engine
