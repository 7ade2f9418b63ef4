// The outside services the game reaches (preferences store, localization, web time, ...), handed in by the
// host before the scene is built. Tests hand in in-memory doubles.
#pragma once

#include <string_view>

namespace store {
class Preferences;
}
namespace services {
class Analytics;
class LinkOpener;
class Localization;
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
    };

    static void Provide(const Set& services) { Current() = services; }
    static void Clear() { Current() = {}; }

    static store::Preferences& Prefs();
    static services::Localization& Localization();
    static services::LinkOpener& Links();
    static services::Analytics& Analytics();
    // The trusted time of the game's web host.
    static services::WebTime& WebTime();
    // The outside addresses and links of the configuration file; the built-in defaults when the host
    // handed in none.
    static const services::Settings& Config();

    // A stored gold amount that is not finite can only come from a damaged file: it reads as the
    // default, and the developer log says so.
    static double ReadFiniteDouble(std::string_view key, double defaultValue = 0.0);

private:
    static Set& Current();
};
