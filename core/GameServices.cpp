/*
 * Keeps the host's service pointers and the asset folder in function-local statics and hands them
 * out by reference. A missing service either throws a logic_error or, for analytics,
 * advertisements and settings, is replaced by a built-in object. The checked reads fetch through
 * Prefs, return the stored number when it passes, and otherwise log it and return the caller's
 * default.
 */
#include "core/GameServices.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/engine/Runtime.h"
#include "platform/services/Analytics.h"
#include "platform/services/RewardedAds.h"
#include "platform/services/Settings.h"
#include "platform/store/Preferences.h"

GameServices::Set& GameServices::Current() {
    // Built on first use, so it is ready even when reached during another file's static
    // initialisation. The pointers are not owned: the host must keep each service alive while it
    // is registered here.
    static Set services;
    return services;
}

std::filesystem::path& GameServices::AssetFolder() {
    static std::filesystem::path folder;
    return folder;
}

// Reaching a service the host never provided is a wiring mistake, not a game state: fail loudly.
store::Preferences& GameServices::Prefs() {
    if (Current().preferences == nullptr) {
        throw std::logic_error("no preferences store was provided to the game");
    }
    return *Current().preferences;
}

services::Localization& GameServices::Localization() {
    if (Current().localization == nullptr) {
        throw std::logic_error("no localization was provided to the game");
    }
    return *Current().localization;
}

services::LinkOpener& GameServices::Links() {
    if (Current().links == nullptr) {
        throw std::logic_error("no link opener was provided to the game");
    }
    return *Current().links;
}

namespace {
class DiscardedAnalytics final : public services::Analytics {
public:
    void SendEvent(std::string_view /*name*/) override {}
};
}  // namespace

// Analytics and advertisements only go out of the game and nothing waits for them, so a host without
// them still plays; every other service is a wiring mistake when missing.
services::Analytics& GameServices::Analytics() {
    static DiscardedAnalytics nowhere;
    // The choice is made afresh on each call, so a service provided later takes over; a reference
    // kept from before would not follow.
    return Current().analytics != nullptr ? *Current().analytics : nowhere;
}

services::RewardedAds& GameServices::Ads() {
    static services::NoRewardedAds none;
    return Current().ads != nullptr ? *Current().ads : none;
}

services::WebTime& GameServices::WebTime() {
    if (Current().webTime == nullptr) {
        throw std::logic_error("no web time service was provided to the game");
    }
    return *Current().webTime;
}

const services::Settings& GameServices::Config() {
    static const services::Settings defaults;
    return Current().settings != nullptr ? *Current().settings : defaults;
}

namespace {
void LogDamaged(std::string_view key, const std::string& what, const std::string& used) {
    // Without a current runtime the message is dropped, and the caller still gets its default.
    if (engine::Runtime* runtime = engine::Runtime::Current()) {
        runtime->Log().Error("stored value of '" + std::string(key) + "' " + what + "; using " + used);
    }
}

// Shortest text that reads back as the same float: the log shows the stored digits, not float noise.
std::string FloatText(float value) {
    // The shortest form of a float fits well within 32 characters, so the error code is not
    // tested.
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    return std::string(text.data(), end);
}
}  // namespace

double GameServices::ReadFiniteDouble(std::string_view key, double defaultValue) {
    const double value = Prefs().GetDouble(key, defaultValue);
    if (std::isfinite(value)) {
        return value;
    }
    LogDamaged(key, "is not a finite number", std::to_string(defaultValue));
    return defaultValue;
}

int GameServices::ReadIntInRange(std::string_view key, int minValue, int maxValue, int defaultValue) {
    const int value = Prefs().GetInt(key, defaultValue);
    // Both bounds are included. With 0 to 5 and default 0, a stored 5 is returned, while 6 is
    // logged as "is 6, outside 0 to 5" and reads as 0. The default is returned untested, so pass
    // one that lies in the range.
    if (value >= minValue && value <= maxValue) {
        return value;
    }
    LogDamaged(key,
               "is " + std::to_string(value) + ", outside " + std::to_string(minValue) + " to " +
                   std::to_string(maxValue),
               std::to_string(defaultValue));
    return defaultValue;
}

float GameServices::ReadFloatInRange(std::string_view key, float minValue, float maxValue,
                                     float defaultValue) {
    const float value = Prefs().GetFloat(key, defaultValue);
    // Keep this as a test for being inside: comparisons with NaN are false, so NaN falls through
    // to the log, whereas a test for being outside would let it pass.
    if (value >= minValue && value <= maxValue) {
        return value;
    }
    LogDamaged(key,
               "is " + FloatText(value) + ", outside " + FloatText(minValue) + " to " + FloatText(maxValue),
               FloatText(defaultValue));
    return defaultValue;
}
