/*
 * Estimates how much room text takes from character classes alone. Decode turns UTF-8 into code
 * points, Advance gives each a width in font sizes, and Width sums and scales them. Lay places
 * words with those widths and adds up the lines, and FittedSize repeats Lay at falling sizes until
 * the block fits.
 */
#include "platform/engine/TextMetrics.h"

#include <algorithm>

namespace engine {

namespace {

// Latin advances by shape: the narrow letters, the wide ones, and the rest of each case.
constexpr std::string_view NARROW = "iljtfrI!.,:;'|()[]{}";
constexpr std::string_view WIDE = "mwMW@%";
constexpr float NARROW_ADVANCE = 0.42f;
constexpr float WIDE_ADVANCE = 1.05f;
constexpr float SPACE_ADVANCE = 0.36f;
constexpr float DIGIT_ADVANCE = 0.68f;
constexpr float UPPER_ADVANCE = 0.82f;
constexpr float LOWER_ADVANCE = 0.66f;
constexpr float SIGN_ADVANCE = 0.86f;
// Hangul, CJK and every other script: a full square.
constexpr float FULL_ADVANCE = 1.0f;

// Reads one character and moves `at` past it; `at` must be inside the text. The lead byte gives
// the length and the top bits, and each further byte adds six: 0xC3 0xA9 gives (3 << 6) | 0x29 =
// 0xE9. A sequence cut off by the end of the text stops there.
char32_t Decode(std::string_view text, size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t codepoint = extra == 3   ? lead & 0x07u
                         : extra == 2 ? lead & 0x0Fu
                         : extra == 1 ? lead & 0x1Fu
                                      : lead;
    while (extra-- > 0 && at < text.size()) {
        codepoint = (codepoint << 6) | (static_cast<unsigned char>(text[at++]) & 0x3Fu);
    }
    return codepoint;
}

}  // namespace

float TextMetrics::Advance(char32_t codepoint) {
    if (codepoint >= 0x80) {
        return FULL_ADVANCE;
    }
    const char c = static_cast<char>(codepoint);
    if (c == ' ') {
        return SPACE_ADVANCE;
    }
    // The narrow and wide sets hold letters such as 'I' and 'm', so they must be tested before the
    // general letter ranges.
    if (NARROW.find(c) != std::string_view::npos) {
        return NARROW_ADVANCE;
    }
    if (WIDE.find(c) != std::string_view::npos) {
        return WIDE_ADVANCE;
    }
    if (c >= '0' && c <= '9') {
        return DIGIT_ADVANCE;
    }
    if (c >= 'A' && c <= 'Z') {
        return UPPER_ADVANCE;
    }
    if (c >= 'a' && c <= 'z') {
        return LOWER_ADVANCE;
    }
    return SIGN_ADVANCE;
}

float TextMetrics::Width(std::string_view text, float fontSize, bool bold) {
    float width = 0.0f;
    size_t at = 0;
    while (at < text.size()) {
        // "A1" at size 40 is (0.82 + 0.68) * 40 = 60 wide, and bold adds 2 * 0.04 * 40 = 3.2.
        width += Advance(Decode(text, at)) + (bold ? BOLD_EXTRA : 0.0f);
    }
    return width * fontSize;
}

TextMetrics::Block TextMetrics::Lay(const std::vector<TextRun>& runs, float fontSize, bool bold,
                                    float wrapWidth) {
    Block block;
    float x = 0.0f;
    float lastWordEnd = 0.0f;  // spaces after a line's last word take no room
    float lineHeight = 0.0f;
    const auto endLine = [&] {
        block.widest = std::max(block.widest, lastWordEnd);
        // A line without words has no height of its own and takes that of the base size, 48 at
        // size 40.
        block.height += lineHeight > 0.0f ? lineHeight : LINE_HEIGHT * fontSize;
        ++block.lines;
        x = 0.0f;
        lastWordEnd = 0.0f;
        lineHeight = 0.0f;
    };
    for (const TextRun& run : runs) {
        const float size = run.size ? static_cast<float>(*run.size) : fontSize;
        const std::string_view text = run.text;
        size_t at = 0;
        while (at < text.size()) {
            if (text[at] == '\n') {
                endLine();
                ++at;
                continue;
            }
            // A word also ends where its run ends; `x` carries on into the next run, which may
            // have another size.
            size_t end = at;
            while (end < text.size() && text[end] != ' ' && text[end] != '\n') {
                ++end;
            }
            const float word = Width(text.substr(at, end - at), size, bold);
            const bool wraps = wrapWidth > 0.0f;
            // The test of `x` keeps a word at the start of a line from leaving an empty line above
            // it.
            if (wraps && x > 0.0f && x + word > wrapWidth) {
                endLine();
            }
            // A word wider than a whole line goes on over as many lines as it needs, as the window
            // breaks it between characters.
            float rest = word;
            // A word 250 wide in a width of 100 fills two lines and leaves 50 on the third.
            while (wraps && rest > wrapWidth) {
                lineHeight = std::max(lineHeight, LINE_HEIGHT * size);
                lastWordEnd = wrapWidth;
                endLine();
                rest -= wrapWidth;
            }
            x += rest;
            lastWordEnd = x;
            lineHeight = std::max(lineHeight, LINE_HEIGHT * size);
            while (end < text.size() && text[end] == ' ') {
                x += Width(" ", size, bold);
                ++end;
            }
            at = end;
        }
    }
    // Closes the last line, which has no '\n' of its own, so an empty text still counts as one
    // line.
    endLine();
    return block;
}

int TextMetrics::FittedSize(const std::vector<TextRun>& runs, int fontSize, int minSize, Vec2 box, bool bold,
                            bool wrap) {
    for (int size = fontSize; size > minSize; --size) {
        // A run with its own size keeps it at every step; only the others shrink. Width 0 turns
        // wrapping off, yet the widest line is still held to the box.
        const Block block = Lay(runs, static_cast<float>(size), bold, wrap ? box.x : 0.0f);
        if (block.widest <= box.x && block.height <= box.y) {
            return size;
        }
    }
    // The minimum is returned without being measured. If it is above `fontSize`, the loop never
    // runs and `fontSize` comes back unchanged.
    return std::min(fontSize, minSize);
}

}  // namespace engine
