// Rich-text helpers: wrap a text in colour and size tags for the UI's text renderer.
#pragma once

#include <string>
#include <string_view>

class Util {
public:
    Util() = delete;

    // "<color={color}>{str}</color>"; callers use the names "red", "yellow" and "blue".
    static std::string GetColorStr(std::string_view color, std::string_view str);
    // "<size={size}>{str}</size>"
    static std::string GetFormatSizeStr(int size, std::string_view str);
    // "<size={size}><color={color}>{str}</color></size>"
    static std::string GetFormatColorSizeStr(int size, std::string_view color, std::string_view str);
};
