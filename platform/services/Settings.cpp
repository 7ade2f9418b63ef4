#include "platform/services/Settings.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/services/DesktopLinkOpener.h"

namespace services {

namespace {
constexpr std::array<SettingsKey, 14> KEYS{{
    {"webHostUrl", &Settings::webHostUrl, true},
    {"cloudServerUrl", &Settings::cloudServerUrl, true},
    {"supportMail", &Settings::supportMail, false},
    {"gameStoreUrl", &Settings::gameStoreUrl, true},
    {"socialPageUrl", &Settings::socialPageUrl, true},
    {"videoChannelUrl", &Settings::videoChannelUrl, true},
    {"secondSocialPageUrl", &Settings::secondSocialPageUrl, true},
    {"developerPageUrl", &Settings::developerPageUrl, true},
    {"promotedGameId1", &Settings::promotedGameId1, false},
    {"promotedGameId2", &Settings::promotedGameId2, false},
    {"storeWebDetailsUrl", &Settings::storeWebDetailsUrl, true},
    {"adSdkKey", &Settings::adSdkKey, false},
    {"adUnitId", &Settings::adUnitId, false},
    {"fontPath", &Settings::fontPath, false},
}};

const SettingsKey* FindKey(std::string_view name) {
    for (const SettingsKey& key : KEYS) {
        if (key.name == name) {
            return &key;
        }
    }
    return nullptr;
}

SettingsLoad Failure(std::string_view fileName, const std::string& reason) {
    SettingsLoad load;
    load.error = std::string(fileName) + ": " + reason;
    return load;
}
}  // namespace

std::span<const SettingsKey> Settings::Keys() {
    return KEYS;
}

SettingsLoad Settings::Load(const std::filesystem::path& file) {
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return Failure(file.string(), std::string("cannot be read: ") + std::strerror(errno));
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        return Failure(file.string(), "cannot be read");
    }
    return Parse(text.str(), file.string());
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
        if (key->isUrl && !s.empty() && !DesktopLinkOpener::IsOpenableUrl(s)) {
            return Failure(fileName, "setting \"" + name + "\" must be a link with a scheme (https:...)");
        }
        load.settings.*(key->field) = s;
    }
    return load;
}

}  // namespace services
