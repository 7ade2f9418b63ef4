// The support mail the store panel composes: a "mailto:" link whose subject names the game and whose
// body carries the version, device, languages and user id, URL-escaped with spaces as "%20".
#pragma once

#include <string>
#include <string_view>

struct SupportMailFacts {
    std::string address;
    std::string title;  // the term "Title&SubTitle"
    std::string appVersion;
    std::string deviceModel;
    std::string operatingSystem;
    std::string language;
    std::string deviceLanguage;
    std::string userId;
};

class SupportMail {
public:
    SupportMail() = delete;

    static constexpr std::string_view TITLE_TERM = "Title&SubTitle";

    // Standard URL escaping (letters, digits and "-_.~" stay, a space becomes "+", every other byte
    // "%XX"), then every "+" replaced by "%20"; a "+" of the text itself was already "%2B".
    static std::string Escape(std::string_view text);
    static std::string Link(const SupportMailFacts& facts);
};
