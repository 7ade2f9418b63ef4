#include "core/GameServices.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/engine/Runtime.h"
#include "platform/services/Settings.h"
#include "platform/store/Preferences.h"

GameServices::Set& GameServices::Current() {
    static Set services;
    return services;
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

services::Analytics& GameServices::Analytics() {
    if (Current().analytics == nullptr) {
        throw std::logic_error("no analytics service was provided to the game");
    }
    return *Current().analytics;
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

double GameServices::ReadFiniteDouble(std::string_view key, double defaultValue) {
    const double value = Prefs().GetDouble(key, defaultValue);
    if (std::isfinite(value)) {
        return value;
    }
    if (engine::Runtime* runtime = engine::Runtime::Current()) {
        runtime->Log().Error("stored value of '" + std::string(key) + "' is not a finite number; using " +
                             std::to_string(defaultValue));
    }
    return defaultValue;
}
