// Hands the game its services and registers the scenes: "Main", the game, and "Placeholder", the hosts'
// smoke-test picture. Both hosts start the game through here.
#pragma once

#include <string>

namespace engine {
class Runtime;
}
namespace script {
class ScriptRunner;
}
namespace services {
class Analytics;
class LinkOpener;
class Localization;
class RewardedAds;
struct Settings;
class WebTime;
}  // namespace services
namespace store {
class Preferences;
}

class CloudSetup;

class GameSetup {
public:
    static constexpr const char* SCENE = "Main";
    static constexpr const char* PLACEHOLDER_SCENE = "Placeholder";

    // The services must outlive this object; it takes them back from the game when it goes.
    GameSetup(store::Preferences& prefs, services::Localization& localization,
              const services::Settings& settings);
    ~GameSetup();
    GameSetup(const GameSetup&) = delete;
    GameSetup& operator=(const GameSetup&) = delete;

    // The host's own link opener, analytics, web time and advertisements: the system's, the real
    // endpoint's and the on-screen stand-in on a desktop, recorders and scripted stand-ins headless.
    void UseOutsideServices(services::LinkOpener& links, services::Analytics& analytics,
                            services::WebTime& webTime, services::RewardedAds& ads);

    // The cloud save's sign-ins, database and backups; a run without them has no cloud save.
    void UseCloud(const CloudSetup& cloud);

    // The terms the game is shown in; the desktop's advertisement stand-in writes its texts from them.
    const services::Localization& Terms() const { return _localization; }

    // The host smoke test: the game's managers under a picture with one counting button.
    static void BuildPlaceholderScene(engine::Runtime& runtime);
    // Registers the scenes and loads `scene`.
    static void Start(engine::Runtime& runtime, const std::string& scene = SCENE);
    // The game's own script commands ("debug ...") and its part of the dump.
    static void AddScriptCommands(script::ScriptRunner& runner);

private:
    store::Preferences& _prefs;
    services::Localization& _localization;
    const services::Settings& _settings;
    const CloudSetup* _cloud = nullptr;
};
