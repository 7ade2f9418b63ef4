/*
 * Load reads whole font files into memory, and Font opens them from there on demand, keeping a
 * limited cache by face, size and weight. Split decodes text and asks FaceFor which face draws
 * each character; Width measures the resulting spans one by one. Load has to succeed first, since
 * face numbers index the faces it kept. A later Font call may close a font returned earlier, so
 * callers should fetch it again instead of storing it.
 */
#include "platform/sdl/FontSet.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace sdl {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

// Decodes the codepoint at `at` and moves `at` past it; malformed bytes count as one replacement.
char32_t DecodeUtf8(std::string_view text, size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    int extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        ++at;
        return REPLACEMENT;
    }
    // Each following byte adds six bits: ED 95 9C starts as 0xD, becomes 0x355 and ends as 0xD55C.
    // At a byte that does not continue the sequence, `at` stops on that byte, so in E3 41 the A is
    // still decoded next.
    for (size_t i = 1; i <= static_cast<size_t>(extra); ++i) {
        if (at + i >= text.size() || (static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) {
            at += i;
            return REPLACEMENT;
        }
        cp = (cp << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    }
    at += static_cast<size_t>(extra) + 1;
    return cp;
}

bool IsBlank(char32_t cp) {
    return cp == ' ' || cp == '\t' || cp == '\n' || cp == '\r';
}

// The face sits above bit 32, the size from bit 1 and the weight in bit 0. Font clamps the size to
// 512 first, so the parts cannot run into each other.
uint64_t FontKey(size_t face, int pixelSize, bool bold) {
    return (static_cast<uint64_t>(face) << 32) | (static_cast<uint64_t>(pixelSize) << 1) | (bold ? 1u : 0u);
}

}  // namespace

FontSet::FontSet(std::vector<std::string> paths) : _paths(std::move(paths)) {}

FontSet::~FontSet() {
    // Fonts must close before TTF_Quit. The bytes they read from are members, so they are still
    // there while this body runs.
    for (auto& [key, open] : _open) {
        TTF_CloseFont(open.font);
    }
    if (_ttfStarted) {
        TTF_Quit();
    }
}

bool FontSet::Load(std::string& error) {
    if (!_ttfStarted) {
        if (TTF_Init() != 0) {
            error = std::string("cannot start the font renderer: ") + TTF_GetError();
            return false;
        }
        _ttfStarted = true;
    }
    for (size_t i = 0; i < _paths.size(); ++i) {
        std::ifstream in(_paths[i], std::ios::binary);
        std::ostringstream bytes;
        if (in) {
            bytes << in.rdbuf();
            _faces.push_back({_paths[i], bytes.str()});
            // Opening the face at the probe size tests the file, and the font stays cached for
            // FaceHasGlyph. A fallback that fails is removed again, so later faces move up and a
            // face number can differ from its place in `_paths`.
            if (Font(_faces.size() - 1, PROBE_SIZE, false) == nullptr) {
                _faces.pop_back();
            }
        }
        if (i == 0 && _faces.empty()) {
            error = "cannot open the font '" + _paths[i] + "': " + (in ? TTF_GetError() : "cannot be read");
            return false;
        }
    }
    if (_faces.empty()) {
        error = "no font file to draw texts with";
        return false;
    }
    return true;
}

TTF_Font* FontSet::Font(size_t face, int pixelSize, bool bold) {
    if (face >= _faces.size()) {
        return nullptr;
    }
    pixelSize = std::clamp(pixelSize, MIN_PIXEL_SIZE, MAX_PIXEL_SIZE);
    const uint64_t key = FontKey(face, pixelSize, bold);
    if (auto it = _open.find(key); it != _open.end()) {
        it->second.lastUse = ++_uses;
        return it->second.font;
    }
    const std::string& bytes = _faces[face].bytes;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands `source` to SDL_ttf, which closes it with the font. The font keeps reading from
    // the face's bytes, so those must stay unchanged while it is open.
    TTF_Font* font = source ? TTF_OpenFontRW(source, 1, pixelSize) : nullptr;
    if (font == nullptr) {
        return nullptr;
    }
    TTF_SetFontStyle(font, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    // Room is made before the new font goes in, so the one about to be returned cannot be the one
    // closed.
    if (_open.size() >= MAX_OPEN_FONTS) {
        CloseLeastRecentlyUsed();
    }
    _open[key] = {font, ++_uses};
    return font;
}

void FontSet::CloseLeastRecentlyUsed() {
    auto oldest = std::min_element(_open.begin(), _open.end(), [](const auto& a, const auto& b) {
        return a.second.lastUse < b.second.lastUse;
    });
    TTF_CloseFont(oldest->second.font);
    _open.erase(oldest);
}

bool FontSet::FaceHasGlyph(size_t face, char32_t codepoint) {
    TTF_Font* probe = Font(face, PROBE_SIZE, false);
    return probe != nullptr && TTF_GlyphIsProvided32(probe, static_cast<Uint32>(codepoint)) != 0;
}

// The answer is remembered per character, also when no face has it, so each character is probed
// once. This relies on the faces staying as they were loaded.
size_t FontSet::FaceFor(char32_t codepoint) {
    if (auto it = _faceOfCodepoint.find(codepoint); it != _faceOfCodepoint.end()) {
        return it->second;
    }
    size_t chosen = 0;  // no face has it: the main font's missing-glyph box
    for (size_t face = 0; face < _faces.size(); ++face) {
        if (FaceHasGlyph(face, codepoint)) {
            chosen = face;
            break;
        }
    }
    _faceOfCodepoint[codepoint] = chosen;
    return chosen;
}

// The spans follow each other without gaps and cover all of `text`. If the main face lacks Hangul
// and the first fallback has it, "A 한" gives face 0 for bytes 0 to 2, space included, and face 1
// for bytes 2 to 5. A leading blank goes to face 0.
std::vector<FaceSpan> FontSet::Split(std::string_view text) {
    std::vector<FaceSpan> spans;
    size_t at = 0;
    while (at < text.size()) {
        const size_t begin = at;
        const char32_t cp = DecodeUtf8(text, at);
        // Spaces stay with the span around them, so a fallback does not cut a sentence into pieces;
        // malformed bytes stay there too, for the renderer to show as it shows them.
        const bool follows = IsBlank(cp) || cp == REPLACEMENT;
        const size_t face = follows ? (spans.empty() ? 0 : spans.back().face) : FaceFor(cp);
        if (!spans.empty() && spans.back().face == face) {
            spans.back().end = at;
        } else {
            spans.push_back({face, begin, at});
        }
    }
    return spans;
}

float FontSet::Width(std::string_view text, int pixelSize, bool bold) {
    int total = 0;
    for (const FaceSpan& span : Split(text)) {
        TTF_Font* font = Font(span.face, pixelSize, bold);
        // SDL_ttf needs a terminated string, which a view into the middle of the text is not. A
        // span that cannot be measured adds nothing to the width.
        const std::string piece(text.substr(span.begin, span.end - span.begin));
        int w = 0;
        int h = 0;
        if (font != nullptr && TTF_SizeUTF8(font, piece.c_str(), &w, &h) == 0) {
            total += w;
        }
    }
    return static_cast<float>(total);
}

LineMetrics FontSet::Metrics(int pixelSize, bool bold) {
    TTF_Font* font = Font(0, pixelSize, bold);
    if (font == nullptr) {
        return {};
    }
    return {static_cast<float>(TTF_FontAscent(font)), static_cast<float>(TTF_FontLineSkip(font))};
}

}  // namespace sdl
