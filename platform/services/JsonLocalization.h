// The desktop localization package: one flat JSON term file per language (<code>.json, term -> text),
// English as the fallback, and the chosen language kept in a small settings file of its own.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/Localization.h"

namespace services {

class JsonLocalization : public Localization {
public:
    using LogHook = std::function<void(const std::string&)>;
    // Returns the value of an environment variable, or null when it is not set.
    using EnvironmentLookup = std::function<const char*(const char*)>;

    // Reads every term file in termDir; a file that is not a JSON object of texts is left out (and logged),
    // so every known language can be switched to. settingsFile is where the chosen language is remembered.
    // The current language is the remembered one, else the device language if known, else English.
    JsonLocalization(std::filesystem::path termDir, std::filesystem::path settingsFile,
                     std::string deviceLanguage, LogHook log = {});

    std::string Get(std::string_view term) const override;
    std::string CurrentLanguage() const override { return _current; }
    std::string DeviceLanguage() const override { return _deviceLanguage; }
    bool HasLanguage(std::string_view code) const override { return _languages.contains(code); }
    bool SetLanguage(std::string_view code) override;
    std::vector<std::string> KnownLanguages() const override;

    // "ko_KR.UTF-8" -> "ko", "zh_TW" -> "zh-TW", "zh_CN" -> "zh-CN"; empty for "C", "POSIX" or nothing.
    static std::string LanguageFromLocale(std::string_view locale);
    // The first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set decides, as for message catalogues.
    static std::string DeviceLanguageFromEnvironment(const EnvironmentLookup& getEnvironment);
    static std::string DeviceLanguageFromEnvironment();
    // Why the remembered-language file cannot be used (a directory, a device, too large, unreadable), or
    // "" when it is missing or a readable file. The game refuses to start on such a file, as it could
    // neither read nor keep the player's choice.
    static std::string CheckSettingsFile(const std::filesystem::path& settingsFile);

private:
    using TermMap = std::map<std::string, std::string, std::less<>>;

    void LoadTermFiles();
    std::optional<TermMap> LoadTerms(const std::filesystem::path& file) const;
    const TermMap* Terms(std::string_view code) const;
    std::string ReadSavedLanguage() const;
    void WriteSavedLanguage() const;
    void Log(const std::string& line) const;

    std::filesystem::path _termDir;
    std::filesystem::path _settingsFile;
    std::string _deviceLanguage;
    LogHook _log;
    std::map<std::string, TermMap, std::less<>> _languages;
    std::string _current;
    // Each missing term is reported once; read-outs refresh several times a second.
    mutable std::set<std::string, std::less<>> _reportedMissing;
};

}  // namespace services
