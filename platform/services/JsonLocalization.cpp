/*
 * Loads JSON term files into memory and answers term lookups from them. The constructor reads all
 * the files first, then picks the current language, since a remembered or device language counts
 * only if its file was loaded. After that the set of languages is fixed; SetLanguage changes just
 * _current and rewrites the settings file. Problems with files are logged and worked around, so
 * the object can always fall back to English or to the term key.
 */
#include "platform/services/JsonLocalization.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/engine/InputFile.h"

namespace services {

namespace {

constexpr const char* TERM_FILE_EXTENSION = ".json";
constexpr const char* SETTINGS_LANGUAGE_KEY = "language";

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// No choice remembered yet: the normal first start, not a fault.
bool IsAbsent(const std::filesystem::path& settingsFile) {
    std::error_code error;
    // A lookup that fails, for example in a folder that may not be searched, does not count as
    // absent, so the callers go on to read the file and report the reason.
    return !std::filesystem::exists(settingsFile, error) && !error;
}

}  // namespace

JsonLocalization::JsonLocalization(std::filesystem::path termDir, std::filesystem::path settingsFile,
                                   std::string deviceLanguage, LogHook log)
    : _termDir(std::move(termDir)),
      _settingsFile(std::move(settingsFile)),
      _deviceLanguage(std::move(deviceLanguage)),
      _log(std::move(log)) {
    // Must run before the choice below, because ReadSavedLanguage and HasLanguage both look in
    // _languages.
    LoadTermFiles();
    if (std::string saved = ReadSavedLanguage(); !saved.empty()) {
        _current = std::move(saved);
    } else if (HasLanguage(_deviceLanguage)) {
        _current = _deviceLanguage;
    } else {
        // Chosen even when no English file was loaded; Get then returns the term keys.
        _current = FALLBACK_LANGUAGE;
    }
}

std::string JsonLocalization::Get(std::string_view term) const {
    // Terms gives null for a language without a loaded file. When English is current it is
    // searched twice, which changes nothing.
    for (const TermMap* terms : {Terms(_current), Terms(FALLBACK_LANGUAGE)}) {
        if (terms == nullptr) {
            continue;
        }
        if (auto it = terms->find(term); it != terms->end()) {
            return it->second;
        }
    }
    // The second member is true only when the term was newly added. The set is not cleared by a
    // language switch, so a term missing in two languages is logged for the first one only.
    if (_reportedMissing.emplace(term).second) {
        Log("Localization: no text for term \"" + std::string(term) + "\" in \"" + _current +
            "\" or English");
    }
    return std::string(term);
}

bool JsonLocalization::SetLanguage(std::string_view code) {
    if (!HasLanguage(code)) {
        Log("Localization: unknown language \"" + std::string(code) + "\"");
        return false;
    }
    // The switch takes effect before saving. If the save fails, that is only logged, and the
    // result is still true for this run.
    _current = std::string(code);
    WriteSavedLanguage();
    return true;
}

std::vector<std::string> JsonLocalization::KnownLanguages() const {
    std::vector<std::string> codes;
    // The map is ordered, so the codes come out sorted.
    for (const auto& [code, terms] : _languages) {
        codes.push_back(code);
    }
    return codes;
}

std::string JsonLocalization::LanguageFromLocale(std::string_view locale) {
    // Drop the encoding and modifier: "ko_KR.UTF-8", "sr_RS@latin".
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX") {
        return {};
    }
    const size_t split = locale.find_first_of("_-");
    // With no separator, split is npos and the whole text is taken. The region is dropped: "pt_BR"
    // gives "pt".
    const std::string language = ToLower(locale.substr(0, split));
    if (language != "zh") {
        return language;
    }
    // Chinese is offered in simplified and traditional script; the region or script subtag picks one.
    const std::string rest =
        split == std::string_view::npos ? std::string() : ToLower(locale.substr(split + 1));
    // "zh_Hant_HK" leaves "hant_hk" and gives "zh-TW"; plain "zh" leaves nothing and gives
    // "zh-CN". Only the start of the rest is compared, so a script subtag wins over a region after
    // it.
    const bool traditional = rest.starts_with("tw") || rest.starts_with("hk") || rest.starts_with("mo") ||
                             rest.starts_with("hant");
    return traditional ? "zh-TW" : "zh-CN";
}

std::string JsonLocalization::DeviceLanguageFromEnvironment(const EnvironmentLookup& getEnvironment) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getEnvironment(name);
        // A variable set to empty text counts as not set. The first one with text decides even if
        // it yields no language: LC_ALL "C" returns empty although LANG may say "ko_KR.UTF-8".
        if (value == nullptr || *value == '\0') {
            continue;
        }
        std::string_view locale(value);
        // LANGUAGE is a list in order of preference: "ko:en".
        if (std::string_view(name) == "LANGUAGE") {
            locale = locale.substr(0, locale.find(':'));
        }
        return LanguageFromLocale(locale);
    }
    return {};
}

std::string JsonLocalization::DeviceLanguageFromEnvironment() {
    return DeviceLanguageFromEnvironment([](const char* name) { return std::getenv(name); });
}

void JsonLocalization::LoadTermFiles() {
    std::error_code error;
    // With the error code passed in, a folder that cannot be opened gives an empty loop instead of
    // an exception, and the reason is logged below.
    for (const auto& entry : std::filesystem::directory_iterator(_termDir, error)) {
        if (!entry.is_regular_file() || entry.path().extension() != TERM_FILE_EXTENSION) {
            continue;
        }
        if (auto terms = LoadTerms(entry.path())) {
            // The file name without its extension is the language code: "ko.json" becomes "ko".
            _languages.emplace(entry.path().stem().string(), std::move(*terms));
        }
    }
    if (error) {
        Log("Localization: cannot list term files in " + _termDir.string() + ": " + error.message());
    }
}

std::optional<JsonLocalization::TermMap> JsonLocalization::LoadTerms(
    const std::filesystem::path& file) const {
    std::string error;
    const std::optional<std::string> bytes = engine::InputFile::Read(file, error);
    if (!bytes) {
        Log("Localization: cannot read term file " + file.string() + ": " + error + "; language left out");
        return std::nullopt;
    }
    // The false argument turns off exceptions: broken JSON gives a discarded value, which is not
    // an object, so the next test catches both bad syntax and a wrong top-level type.
    const nlohmann::json document = nlohmann::json::parse(*bytes, nullptr, false);
    if (!document.is_object()) {
        Log("Localization: term file " + file.string() + " is not a JSON object of terms; language left out");
        return std::nullopt;
    }
    TermMap terms;
    for (const auto& [term, text] : document.items()) {
        // One bad entry costs only that term; the rest of the language is kept.
        if (text.is_string()) {
            terms.emplace(term, text.get<std::string>());
        } else {
            Log("Localization: term \"" + term + "\" in " + file.string() + " is not a text; ignored");
        }
    }
    return terms;
}

const JsonLocalization::TermMap* JsonLocalization::Terms(std::string_view code) const {
    const auto it = _languages.find(code);
    // The pointer stays valid because _languages is filled only during construction.
    return it == _languages.end() ? nullptr : &it->second;
}

std::string JsonLocalization::CheckSettingsFile(const std::filesystem::path& settingsFile) {
    if (IsAbsent(settingsFile)) {
        return {};
    }
    const std::string problem = engine::InputFile::Check(settingsFile);
    return problem.empty() ? problem
                           : "cannot read the language settings " + settingsFile.string() + ": " + problem;
}

std::string JsonLocalization::ReadSavedLanguage() const {
    if (IsAbsent(_settingsFile)) {
        return {};
    }
    std::string error;
    const std::optional<std::string> text = engine::InputFile::Read(_settingsFile, error);
    if (!text) {
        Log("Localization: cannot read the language settings " + _settingsFile.string() + ": " + error +
            "; using the default");
        return {};
    }
    const nlohmann::json settings = nlohmann::json::parse(*text, nullptr, false);
    const auto language = settings.is_object() ? settings.find(SETTINGS_LANGUAGE_KEY) : settings.end();
    // The order matters: the iterator may be followed only once it is known not to be the end.
    if (!settings.is_object() || language == settings.end() || !language->is_string()) {
        Log("Localization: language settings " + _settingsFile.string() +
            " are unreadable; using the default");
        return {};
    }
    std::string code = language->get<std::string>();
    // The settings file is left alone here, so the choice counts again at a later start if its
    // term file is back, unless SetLanguage has replaced it.
    if (!HasLanguage(code)) {
        Log("Localization: remembered language \"" + code + "\" is not available; using the default");
        return {};
    }
    return code;
}

void JsonLocalization::WriteSavedLanguage() const {
    // Write beside the file and rename, so a crash mid-write keeps the previous choice readable.
    std::error_code error;
    // A bare file name has no folder to make. A failure to make one is not tested here; it shows
    // when the staging file cannot be written.
    if (_settingsFile.has_parent_path()) {
        std::filesystem::create_directories(_settingsFile.parent_path(), error);
    }
    std::filesystem::path staging = _settingsFile;
    // Appended to the full name, so "a.json" becomes "a.json.tmp" in the same folder, which keeps
    // the rename within one file system.
    staging += ".tmp";
    {
        // The enclosing block closes this stream before the rename.
        std::ofstream out(staging, std::ios::trunc);
        // A code is a file name, which need not be valid UTF-8.
        out << nlohmann::json{{SETTINGS_LANGUAGE_KEY, _current}}.dump(
                   2, ' ', false, nlohmann::json::error_handler_t::replace)
            << '\n';
        if (!out.flush()) {
            Log("Localization: cannot write language settings " + staging.string());
            // Leaves before the rename, so a partly written staging file never replaces the
            // previous choice.
            return;
        }
    }
    std::filesystem::rename(staging, _settingsFile, error);
    if (error) {
        Log("Localization: cannot save language settings " + _settingsFile.string() + ": " + error.message());
    }
}

void JsonLocalization::Log(const std::string& line) const {
    if (_log) {
        _log(line);
    }
}

}  // namespace services
