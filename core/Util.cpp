/*
 * Joins tags and text as they come; tags already inside the text are kept, which lets the calls
 * nest.
 */
#include "core/Util.h"

std::string Util::GetColorStr(std::string_view color, std::string_view str) {
    std::string text;
    // The 16 covers the markup: 7 characters of "<color=", 1 of ">" and 8 of "</color>".
    text.reserve(color.size() + str.size() + 16);
    text.append("<color=").append(color).append(">").append(str).append("</color>");
    return text;
}

std::string Util::GetFormatSizeStr(int size, std::string_view str) {
    std::string text = "<size=" + std::to_string(size) + ">";
    text.append(str).append("</size>");
    return text;
}

std::string Util::GetFormatColorSizeStr(int size, std::string_view color, std::string_view str) {
    return GetFormatSizeStr(size, GetColorStr(color, str));
}
