// Parses the rich-text tags of UI texts into runs of one colour and size each.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

struct TextRun {
    std::string text;
    std::optional<Color> color;  // empty: the Text's own colour
    std::optional<int> size;     // empty: the Text's own font size
    bool operator==(const TextRun&) const = default;
};

// Known tags: <color=NAME|#RRGGBB|#RRGGBBAA>...</color> and <size=N>...</size>, nested. A tag that is
// unknown, malformed, unclosed or closed out of order is shown as plain text.
std::vector<TextRun> ParseRichText(std::string_view text);
// The text without its recognised tags.
std::string StripRichText(std::string_view text);
std::optional<Color> ParseColorName(std::string_view value);

}  // namespace engine
