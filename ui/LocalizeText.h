// Text helpers shared by the localized label components.
#pragma once

#include <string>
#include <string_view>

class LocalizeText {
public:
    LocalizeText() = delete;

    // Replaces every occurrence of `from` in `text`, left to right, never re-reading what was put in; an
    // empty `from` changes nothing.
    static void ReplaceAll(std::string& text, std::string_view from, std::string_view to);
};
