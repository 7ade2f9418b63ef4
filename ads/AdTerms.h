// The texts the advertisement screens write: a term in the current language with its "@" replaced, and
// the notices on the message board.
#pragma once

#include <string>
#include <string_view>

class AdTerms {
public:
    AdTerms() = delete;

    static std::string Get(std::string_view term);
    // Every "@" of the term's text becomes `value`.
    static std::string WithValue(std::string_view term, std::string_view value);
    // Shows `text` on the message board for `seconds`, when the UI root is there.
    static void Notice(std::string_view text, float seconds);
};
