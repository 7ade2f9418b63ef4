// Measures UI text without a font: a fixed advance per character class, set at or above what the window's
// fonts draw, so a text that fits here fits in the window too, and the headless host measures the same.
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/RichText.h"

namespace engine {

class TextMetrics {
public:
    TextMetrics() = delete;

    // The distance from one line's top to the next, in font sizes.
    static constexpr float LINE_HEIGHT = 1.2f;
    // What bold adds to every advance, in font sizes.
    static constexpr float BOLD_EXTRA = 0.04f;

    // The advance of one character, in font sizes.
    static float Advance(char32_t codepoint);
    // The width of plain UTF-8 text at `fontSize`.
    static float Width(std::string_view text, float fontSize, bool bold);
    // How many lines `runs` takes wrapped at spaces to `wrapWidth` (a run without its own size at
    // `fontSize`), as the window lays it out, and the widest of them; a word wider than the whole width
    // breaks between characters, as the window breaks it. `wrapWidth` <= 0 breaks only at '\n', so a
    // read-out's number is never cut in two.
    struct Block {
        int lines = 0;
        float widest = 0.0f;
        float height = 0.0f;
    };
    static Block Lay(const std::vector<TextRun>& runs, float fontSize, bool bold, float wrapWidth);
    // The largest size from `fontSize` down to `minSize` at which `runs` fits the box: wrapped to its
    // width when `wrap`, else each line on its own line; `minSize` when none does.
    static int FittedSize(const std::vector<TextRun>& runs, int fontSize, int minSize, Vec2 box, bool bold,
                          bool wrap);
};

}  // namespace engine
