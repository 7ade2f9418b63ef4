// The outside services the game reaches (preferences store, localization, web time, ...), handed in by the
// host before the scene is built, and the checked reads of stored numbers. Tests hand in in-memory doubles.
#pragma once

#include <filesystem>
#include <string_view>

namespace store {
class Preferences;
}
namespace services {
class Analytics;
class LinkOpener;
class Localization;
class RewardedAds;
struct Settings;
class WebTime;
}  // namespace services

class GameServices {
public:
    struct Set {
        store::Preferences* preferences = nullptr;
        services::Localization* localization = nullptr;
        services::LinkOpener* links = nullptr;
        services::Analytics* analytics = nullptr;
        const services::Settings* settings = nullptr;
        services::WebTime* webTime = nullptr;
        services::RewardedAds* ads = nullptr;
    };

    static void Provide(const Set& services) { Current() = services; }
    static void Clear() {
        Current() = {};
        AssetFolder().clear();
    }
    // The folder of the game's pictures, read by what sizes itself to a picture (the story's pages);
    // apart from the services, so that a host handing in other services keeps it.
    static void ProvideAssets(std::filesystem::path folder) { AssetFolder() = std::move(folder); }
    // Empty when the host handed in none.
    static const std::filesystem::path& Assets() { return AssetFolder(); }

    static store::Preferences& Prefs();
    static services::Localization& Localization();
    static services::LinkOpener& Links();
    // A host that hands in no analytics service (tests of other subsystems) sends its events nowhere.
    static services::Analytics& Analytics();
    // The rewarded-advertisement network; without one nothing ever loads, so no advertisement shows.
    static services::RewardedAds& Ads();
    // The trusted time of the game's web host.
    static services::WebTime& WebTime();
    // The outside addresses and links of the configuration file; the built-in defaults when the host
    // handed in none.
    static const services::Settings& Config();

    // A stored gold amount that is not finite can only come from a damaged file: it reads as the
    // default, and the developer log says so.
    static double ReadFiniteDouble(std::string_view key, double defaultValue = 0.0);
    // A stored int outside [minValue, maxValue] (a level, step, count or index that no play reaches) can
    // only come from a damaged file or cloud record, and would index past a table or overflow a formula:
    // it reads as the default, and the developer log names the key and the value.
    static int ReadIntInRange(std::string_view key, int minValue, int maxValue, int defaultValue = 0);
    // The same for a float; NaN and the infinities lie outside every range.
    static float ReadFloatInRange(std::string_view key, float minValue, float maxValue,
                                  float defaultValue = 0.0f);

private:
    static Set& Current();
    static std::filesystem::path& AssetFolder();
};
