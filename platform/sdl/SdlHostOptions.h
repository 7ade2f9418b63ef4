// How the desktop host starts: window, assets, font and whether to report frame times.
#pragma once

#include <filesystem>
#include <string>

namespace sdl {

struct SdlHostOptions {
    int windowWidth = 1280;
    int windowHeight = 720;
    std::string title = "Jingle Works";
    // Sprites under <assetDir>/sprites, sounds under <assetDir>/sound.
    std::filesystem::path assetDir = "assets";
    // The font texts are drawn with; empty: a Korean-capable font found on the system.
    std::string fontPath;
    // Prints "frame-stats: N frames, median X ms, p99 Y ms" of logic and drawing time at exit.
    bool frameStats = false;
};

}  // namespace sdl
