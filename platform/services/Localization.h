// The localization package as the game sees it: term lookup in the current language, the current and
// device language codes, and switching among the known languages.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace services {

class Localization {
public:
    virtual ~Localization() = default;

    // The text of a term in the current language, else in English, else the term key itself so that a
    // missing translation is visible on screen instead of a blank.
    virtual std::string Get(std::string_view term) const = 0;
    virtual std::string CurrentLanguage() const = 0;
    // The language the device is set to, whether or not this package knows it.
    virtual std::string DeviceLanguage() const = 0;
    virtual bool HasLanguage(std::string_view code) const = 0;
    // Makes a known language current and remembers the choice; an unknown code changes nothing.
    virtual bool SetLanguage(std::string_view code) = 0;
    virtual std::vector<std::string> KnownLanguages() const = 0;

    static constexpr std::string_view FALLBACK_LANGUAGE = "en";
};

}  // namespace services
