// The outside services the game reaches (preferences store, localization), handed in by the host before
// the scene is built. Tests hand in in-memory doubles.
#pragma once

#include <string_view>

namespace store {
class Preferences;
}
namespace services {
class Analytics;
class LinkOpener;
class Localization;
}  // namespace services

class GameServices {
public:
    struct Set {
        store::Preferences* preferences = nullptr;
        services::Localization* localization = nullptr;
        services::LinkOpener* links = nullptr;
        services::Analytics* analytics = nullptr;
    };

    static void Provide(const Set& services) { Current() = services; }
    static void Clear() { Current() = {}; }

    static store::Preferences& Prefs();
    static services::Localization& Localization();
    static services::LinkOpener& Links();
    static services::Analytics& Analytics();

    // A stored gold amount that is not finite can only come from a damaged file: it reads as the
    // default, and the developer log says so.
    static double ReadFiniteDouble(std::string_view key, double defaultValue = 0.0);

private:
    static Set& Current();
};
