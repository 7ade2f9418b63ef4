// A localization package whose terms are set from code, for tests: the same English-then-key fallback
// as the real package, no files.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/Localization.h"

namespace services {

class MemoryLocalization : public Localization {
public:
    // The current language is known from the start, even before it has any terms.
    explicit MemoryLocalization(std::string currentLanguage = std::string(FALLBACK_LANGUAGE),
                                std::string deviceLanguage = std::string(FALLBACK_LANGUAGE));

    // Also makes the language known.
    void SetTerm(std::string_view language, std::string_view term, std::string_view text);
    void SetDeviceLanguage(std::string code) { _deviceLanguage = std::move(code); }

    std::string Get(std::string_view term) const override;
    std::string CurrentLanguage() const override { return _current; }
    std::string DeviceLanguage() const override { return _deviceLanguage; }
    bool HasLanguage(std::string_view code) const override { return _terms.contains(code); }
    bool SetLanguage(std::string_view code) override;
    std::vector<std::string> KnownLanguages() const override;

private:
    using TermMap = std::map<std::string, std::string, std::less<>>;

    const std::string* Find(std::string_view language, std::string_view term) const;

    std::map<std::string, TermMap, std::less<>> _terms;
    std::string _current;
    std::string _deviceLanguage;
};

}  // namespace services
