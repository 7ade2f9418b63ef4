// The size a card page's picture declares (the width and height of its SVG), read from the asset folder
// the first time the page opens and remembered, so a page is read from disk once however often it opens.
#pragma once

#include <optional>
#include <string_view>

#include "platform/engine/Math.h"

class CardPicture {
public:
    CardPicture() = delete;

    // What a page without a readable picture is laid out as: the story's normal page.
    static constexpr engine::Vec2 DEFAULT_SIZE{1000.0f, 560.0f};
    // The size of "<assets>/<pictureName>.svg"; none when there is no such file or it declares no size.
    static std::optional<engine::Vec2> PageSize(std::string_view pictureName);
    // The width and height attributes of the text's <svg> element, in pixels.
    static std::optional<engine::Vec2> ParseSvgSize(std::string_view svg);
};
