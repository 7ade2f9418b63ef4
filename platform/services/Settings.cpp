/*
 * Turns a JSON object of strings into a Settings value, driven by one table that ties each name to
 * a field and a kind of check. Load reads the file and passes its text to Parse, which looks up
 * each name, checks the value and stores it through the table's member pointer. The first bad
 * value ends the parse with an error, while an unknown name only adds a warning.
 */
#include "platform/services/Settings.h"

#include <array>
#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/engine/InputFile.h"
#include "platform/services/DesktopLinkOpener.h"

namespace services {

namespace {
// A new setting needs a row here and a matching count: a count larger than the rows would leave a
// blank row with a null field pointer.
constexpr std::array<SettingsKey, 15> KEYS{{
    {"webHostUrl", &Settings::webHostUrl, eSettingKind::Web},
    {"cloudServerUrl", &Settings::cloudServerUrl, eSettingKind::Web},
    {"supportMail", &Settings::supportMail, eSettingKind::Text},
    {"gameStoreUrl", &Settings::gameStoreUrl, eSettingKind::Link},
    {"socialPageUrl", &Settings::socialPageUrl, eSettingKind::Link},
    {"videoChannelUrl", &Settings::videoChannelUrl, eSettingKind::Link},
    {"secondSocialPageUrl", &Settings::secondSocialPageUrl, eSettingKind::Link},
    {"developerPageUrl", &Settings::developerPageUrl, eSettingKind::Link},
    {"promotedGameId1", &Settings::promotedGameId1, eSettingKind::Text},
    {"promotedGameId2", &Settings::promotedGameId2, eSettingKind::Text},
    {"storeWebDetailsUrl", &Settings::storeWebDetailsUrl, eSettingKind::Link},
    {"adSdkKey", &Settings::adSdkKey, eSettingKind::Text},
    {"adUnitId", &Settings::adUnitId, eSettingKind::Text},
    {"adStandInSeconds", &Settings::adStandInSeconds, eSettingKind::Seconds},
    {"fontPath", &Settings::fontPath, eSettingKind::Text},
}};

const SettingsKey* FindKey(std::string_view name) {
    for (const SettingsKey& key : KEYS) {
        if (key.name == name) {
            return &key;
        }
    }
    return nullptr;
}

std::optional<double> ReadSeconds(std::string_view text) {
    double seconds = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The whole text must be used up, so "5s" is refused although it starts with a number. The
    // range is tested as a negated "inside" so that NaN, for which both comparisons are false, is
    // refused too.
    if (error != std::errc() || end != text.data() + text.size() ||
        !(seconds >= Settings::AD_STAND_IN_SECONDS_MIN && seconds <= Settings::AD_STAND_IN_SECONDS_MAX)) {
        return std::nullopt;
    }
    return seconds;
}

// Why a value does not fit its kind, or "".
std::string CheckValue(eSettingKind kind, const std::string& value) {
    // Seconds are checked before the test for empty text, because an empty value is allowed for
    // the other kinds but is no number.
    if (kind == eSettingKind::Seconds) {
        return ReadSeconds(value) ? "" : "must be a number of seconds from 1 to 60, written as a string";
    }
    if (value.empty() || kind == eSettingKind::Text) {
        return "";
    }
    if (kind == eSettingKind::Web) {
        // The prefix test narrows what the link opener accepts, since a link such as "market:" is
        // no address to connect to.
        const bool web = (value.starts_with("http://") || value.starts_with("https://")) &&
                         DesktopLinkOpener::IsOpenableUrl(value);
        return web ? "" : "must be an http:// or https:// address";
    }
    return DesktopLinkOpener::IsOpenableUrl(value) ? "" : "must be a link with a scheme (https:...)";
}

// The settings returned with an error are the plain defaults, without values or warnings gathered
// so far, so callers must look at `error` first.
SettingsLoad Failure(std::string_view fileName, const std::string& reason) {
    SettingsLoad load;
    load.error = std::string(fileName) + ": " + reason;
    return load;
}
}  // namespace

double Settings::AdStandInSeconds() const {
    // The default covers a Settings whose text was set in code and so never went through Parse.
    return ReadSeconds(adStandInSeconds).value_or(AD_STAND_IN_SECONDS_DEFAULT);
}

std::span<const SettingsKey> Settings::Keys() {
    return KEYS;
}

SettingsLoad Settings::Load(const std::filesystem::path& file) {
    std::string error;
    const std::optional<std::string> text = engine::InputFile::Read(file, error);
    if (!text) {
        return Failure(file.string(), "cannot be read: " + error);
    }
    return Parse(*text, file.string());
}

SettingsLoad Settings::Parse(std::string_view text, std::string_view fileName) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // what() starts with the library's own tag; the rest says where and why.
        const std::string what = e.what();
        const size_t tag = what.find("] ");
        return Failure(fileName,
                       "not valid JSON: " + (tag == std::string::npos ? what : what.substr(tag + 2)));
    }
    if (!root.is_object()) {
        return Failure(fileName, "must hold one JSON object of settings");
    }
    SettingsLoad load;
    for (const auto& [name, value] : root.items()) {
        const SettingsKey* key = FindKey(name);
        if (key == nullptr) {
            load.warnings.push_back(std::string(fileName) + ": unknown setting \"" + name + "\" ignored");
            continue;
        }
        if (!value.is_string()) {
            return Failure(fileName, "setting \"" + name + "\" must be a string");
        }
        const std::string& s = value.get_ref<const std::string&>();
        if (std::string why = CheckValue(key->kind, s); !why.empty()) {
            return Failure(fileName, "setting \"" + name + "\" " + why);
        }
        // An empty string in the file is stored like other text and replaces a default that is not
        // empty; only leaving the key out keeps the default.
        load.settings.*(key->field) = s;
    }
    return load;
}

}  // namespace services
