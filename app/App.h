// The game program from its command line to its exit code: settings, script, data directory and store
// are checked in that order before the game starts, so a mistake in any of them changes nothing.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "app/CommandLine.h"
#include "platform/script/Script.h"

class GameSetup;
namespace script {
class ScriptHost;
class ScriptRunner;
}  // namespace script
namespace services {
struct Settings;
}
namespace store {
class Preferences;
}

class App {
public:
    static constexpr int EXIT_OK = 0;
    static constexpr int EXIT_FAILED = 1;
    // Bad command line, configuration, script, data directory or store.
    static constexpr int EXIT_SETUP = 2;

    static int Run(const AppOptions& options);

    // Where the scene's sprites and term files are found.
    static std::filesystem::path AssetsDirectory();

private:
    static void ToStderr(std::string_view line);
    static void QuitIfRunning(script::ScriptHost& host);
    static int RunHeadless(const AppOptions& options, const services::Settings& settings,
                           const std::optional<script::Script>& script, script::ScriptRunner& runner,
                           store::Preferences& prefs, GameSetup& setup, const std::filesystem::path& dataDir);
    // Only the window program (jingleworks-window) has the window: the headless one leaves SDL out, so
    // that a headless run loads none of it.
    static int RunWindowed(const AppOptions& options, const services::Settings& settings,
                           const std::optional<script::Script>& script, script::ScriptRunner& runner,
                           store::Preferences& prefs, GameSetup& setup, const std::filesystem::path& dataDir);
};
