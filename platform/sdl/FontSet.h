// The text fonts: the main font and its fallbacks, opened per pixel size and style from memory, and
// which of them draws each character (SDL_ttf has no fallback of its own).
#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/sdl/TextLayout.h"

namespace sdl {

// A stretch of text drawn by one face: bytes [begin, end).
struct FaceSpan {
    size_t face = 0;
    size_t begin = 0;
    size_t end = 0;
};

class FontSet {
public:
    static constexpr int MIN_PIXEL_SIZE = 1;
    static constexpr int MAX_PIXEL_SIZE = 512;

    explicit FontSet(std::vector<std::string> paths);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // Reads the files; fallbacks that fail are left out, the main font must open.
    bool Load(std::string& error);
    size_t FaceCount() const { return _faces.size(); }

    // Splits `text` so that each span is drawn by the first face that has its characters.
    std::vector<FaceSpan> Split(std::string_view text);
    bool FaceHasGlyph(size_t face, char32_t codepoint);

    TTF_Font* Font(size_t face, int pixelSize, bool bold);
    float Width(std::string_view text, int pixelSize, bool bold);
    // Of the main face: where lines of this size put their baseline and how far apart they are.
    LineMetrics Metrics(int pixelSize, bool bold);

private:
    static constexpr size_t MAX_OPEN_FONTS = 48;
    static constexpr int PROBE_SIZE = 32;

    struct Face {
        std::string path;
        std::string bytes;
    };
    struct OpenFont {
        TTF_Font* font = nullptr;
        uint64_t lastUse = 0;
    };

    size_t FaceFor(char32_t codepoint);
    void CloseLeastRecentlyUsed();

    std::vector<std::string> _paths;
    std::vector<Face> _faces;
    std::map<uint64_t, OpenFont> _open;
    std::unordered_map<char32_t, size_t> _faceOfCodepoint;
    uint64_t _uses = 0;
    bool _ttfStarted = false;
};

}  // namespace sdl
