// The languages the language popup offers: those with a complete term file, each named by a term that
// holds the language's own name for itself.
#pragma once

#include <array>
#include <string_view>

struct OfferedLanguage {
    std::string_view code;
    std::string_view nameTerm;
};

inline constexpr std::string_view ENGLISH_NAME_TERM = "LanguageName_en";
inline constexpr std::string_view KOREAN_NAME_TERM = "LanguageName_ko";

inline constexpr std::array<OfferedLanguage, 2> OFFERED_LANGUAGES = {{
    {"en", ENGLISH_NAME_TERM},
    {"ko", KOREAN_NAME_TERM},
}};
