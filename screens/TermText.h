// A localized term with its placeholder ("@" or "#") replaced by a value, as the menu's notices write it.
#pragma once

#include <string>
#include <string_view>

class TermText {
public:
    TermText() = delete;

    // Every occurrence of `placeholder` in `text` becomes `value`.
    static std::string Replace(std::string text, std::string_view placeholder, std::string_view value);
    // The term's text in the current language with "@" replaced by `value`.
    static std::string WithValue(std::string_view term, std::string_view value);
};
