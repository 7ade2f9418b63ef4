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
struct Settings;
class WebTime;
}  // namespace services
namespace store {
class Preferences;
}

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

    // The host's own link opener, analytics and web time: the system's and the real endpoint's on a
    // desktop, recorders and the scripted endpoint in the headless host.
    void UseOutsideServices(services::LinkOpener& links, services::Analytics& analytics,
                            services::WebTime& webTime);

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
};
