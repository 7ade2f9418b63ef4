// Every outside address, key and link the game uses, read from one JSON configuration file so that none
// of them is a constant in the code. A missing key keeps its default.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace services {

struct SettingsKey;
struct SettingsLoad;

struct Settings {
    // The game's web host; the trusted time is the date header of GET <webHostUrl>/timer.php.
    std::string webHostUrl = "http://127.0.0.1:8780";
    // The cloud-save server; empty keeps cloud saves in a local file in the data directory.
    std::string cloudServerUrl;
    std::string supportMail = "support@jingleworks.invalid";
    // This game's page in the app store (rating prompt, settings panel).
    std::string gameStoreUrl = "https://store.jingleworks.invalid/app/jingleworks";
    std::string socialPageUrl = "https://social.jingleworks.invalid/jingleworks";
    std::string videoChannelUrl = "https://video.jingleworks.invalid/jingleworks";
    std::string secondSocialPageUrl = "https://social2.jingleworks.invalid/jingleworks";
    std::string developerPageUrl = "https://store.jingleworks.invalid/developer/jingleworks";
    // Store identifiers of the two promoted games; the first opens as "market://details?id=" + id, the
    // second as storeWebDetailsUrl + id.
    std::string promotedGameId1 = "invalid.jingleworks.promoted1";
    std::string promotedGameId2 = "invalid.jingleworks.promoted2";
    std::string storeWebDetailsUrl = "https://store.jingleworks.invalid/details?id=";
    // Issued by the advertising service; empty runs the on-screen advertisement stand-in.
    std::string adSdkKey;
    std::string adUnitId;
    // How long the desktop's on-screen advertisement stand-in plays before it pays, in seconds (1 to 60).
    std::string adStandInSeconds = "5";
    // A TTF file for every text; empty searches the installed fonts for one that covers Hangul.
    std::string fontPath;

    static constexpr double AD_STAND_IN_SECONDS_MIN = 1.0;
    static constexpr double AD_STAND_IN_SECONDS_MAX = 60.0;
    static constexpr double AD_STAND_IN_SECONDS_DEFAULT = 5.0;

    // adStandInSeconds as a number; it was checked when the file was read.
    double AdStandInSeconds() const;

    static std::span<const SettingsKey> Keys();
    // A missing or malformed file, a value that is not a string or a link without a scheme is an error;
    // an unknown key is a warning, so an older game still starts with a newer file.
    static SettingsLoad Load(const std::filesystem::path& file);
    static SettingsLoad Parse(std::string_view text, std::string_view fileName);
};

enum class eSettingKind {
    Text,
    Link,     // empty, or a link with a scheme ("https:", "market:") that the system opener can take
    Web,      // empty, or an http:// or https:// address the game connects to
    Seconds,  // a number of seconds from AD_STAND_IN_SECONDS_MIN to AD_STAND_IN_SECONDS_MAX
};

struct SettingsKey {
    std::string_view name;
    std::string Settings::*field;
    eSettingKind kind;
};

struct SettingsLoad {
    Settings settings;
    std::string error;  // names the file and the reason; empty when the file was read
    std::vector<std::string> warnings;
};

}  // namespace services
