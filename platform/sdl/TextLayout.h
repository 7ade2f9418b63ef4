// Lays rich text out in lines: runs of one colour and size side by side, a new line at each '\n', and
// words wrapped to a width. Measuring is left to the caller, so the layout can be checked without fonts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace sdl {

struct StyledRun {
    std::string text;
    std::optional<engine::Color> color;  // empty: the text's own colour
    int pixelSize = 16;
};

struct LineMetrics {
    float ascent = 0.0f;
    float lineSkip = 0.0f;
};

class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual float Width(std::string_view text, int pixelSize) const = 0;
    virtual LineMetrics Metrics(int pixelSize) const = 0;
};

struct LaidOutPiece {
    std::string text;
    std::optional<engine::Color> color;
    int pixelSize = 16;
    float x = 0.0f;  // from the line's left edge
    float width = 0.0f;
};

struct LaidOutLine {
    std::vector<LaidOutPiece> pieces;
    float top = 0.0f;  // from the block's top edge, downwards
    float width = 0.0f;
    float height = 0.0f;
    float ascent = 0.0f;  // the baseline's distance below the line's top
};

struct TextBlock {
    std::vector<LaidOutLine> lines;
    float width = 0.0f;
    float height = 0.0f;
};

// `wrapWidth` <= 0 breaks lines only at '\n'. A word wider than the whole width is broken between
// characters, which also lets scripts without spaces wrap.
TextBlock LayOutText(const std::vector<StyledRun>& runs, float wrapWidth, const TextMeasure& measure);

}  // namespace sdl
