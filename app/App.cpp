/*
 * Takes the program from its parsed options to an exit code. Run loads the settings, parses and
 * checks the script, locks the data directory and opens the preferences store, and returns
 * EXIT_SETUP at the first of these that fails. It then builds a GameSetup over the store,
 * localization and settings and passes it to the headless or the windowed run. RunHeadless gives
 * that setup its cloud, links, analytics, time source and advertisements before the game starts.
 * The store is flushed only after the run has returned.
 */
#include "app/App.h"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "app/CloudSetup.h"
#include "app/DataDirectory.h"
#include "app/DataDirectoryLock.h"
#include "app/GameSetup.h"
#include "app/ProcessSignals.h"
#include "app/StopWebTimeFirst.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/script/ScriptRunner.h"
#include "platform/services/HttpWebTime.h"
#include "platform/services/JsonLocalization.h"
#include "platform/services/Settings.h"
#include "platform/store/SqlitePreferences.h"

namespace {

constexpr const char* LANGUAGE_FILE = "language.json";
// Headless runs must not depend on the machine's locale, so they always start in English.
constexpr const char* HEADLESS_LANGUAGE = "en";

// The scripted endpoint's commands would change an endpoint nobody asks: refused before the run starts.
bool ScriptFitsRealWebTime(const script::Script& script) {
    // Stops at the first step that does not fit and quotes its line, so later ones are not
    // reported in the same run.
    for (const script::StepLine& step : script.steps) {
        if (step.command == script::eScriptCommand::WebClockSet ||
            step.command == script::eScriptCommand::WebClockAdvance ||
            step.command == script::eScriptCommand::WebTime) {
            std::cerr << "jingleworks: " << script.fileName << ": '" << script.Line(step)
                      << "' answers for the scripted time endpoint, but --web-time real asks the web host\n";
            return false;
        }
    }
    return true;
}

bool LoadSettings(const AppOptions& options, services::Settings& settings) {
    // Without a configuration file the caller's settings keep the values they were constructed
    // with. Warnings are printed but do not fail the load; an error does, and leaves the settings
    // untouched.
    if (options.config.empty()) {
        return true;
    }
    services::SettingsLoad load = services::Settings::Load(options.config);
    if (!load.error.empty()) {
        std::cerr << "jingleworks: " << load.error << '\n';
        return false;
    }
    for (const std::string& warning : load.warnings) {
        std::cerr << "jingleworks: " << warning << '\n';
    }
    settings = std::move(load.settings);
    return true;
}

// The directory exists, no other game holds it, and what it holds besides the store can be read.
std::unique_ptr<DataDirectoryLock> PrepareDataDirectory(const AppOptions& options,
                                                        std::filesystem::path& dataDir) {
    std::string error;
    dataDir = options.dataDir.empty() ? DataDirectory::Default(std::getenv, error)
                                      : std::filesystem::path(options.dataDir);
    // Default returns an empty path with its reason already in the error text. The test for empty
    // comes first, so Prepare is not called then and that reason is the one printed.
    if (dataDir.empty() || !DataDirectory::Prepare(dataDir, error)) {
        std::cerr << "jingleworks: " << error << '\n';
        return nullptr;
    }
    // Checked before the lock is taken, as taking it makes the lock file.
    error = services::JsonLocalization::CheckSettingsFile(dataDir / LANGUAGE_FILE);
    std::string warning;
    // An unreadable language file leaves the error set, so the lock is not even tried and stays
    // null. Both causes then share the error message below, while a warning is printed whether or
    // not the lock was obtained.
    std::unique_ptr<DataDirectoryLock> lock =
        error.empty() ? DataDirectoryLock::Acquire(dataDir, error, warning) : nullptr;
    if (!warning.empty()) {
        std::cerr << "jingleworks: " << warning << '\n';
    }
    if (!lock) {
        std::cerr << "jingleworks: " << error << '\n';
    }
    return lock;
}

}  // namespace

void App::ToStderr(std::string_view line) {
    std::cerr << line << '\n';
}

// The game saves when it hears quit, so a run that ends without a `quit` step still sends one.
void App::QuitIfRunning(script::ScriptHost& host) {
    // A script with its own quit step has already raised the request and gets no second one.
    // Otherwise one more frame runs after the request, so the game has a frame in which to hear
    // it.
    if (!host.GetRuntime().QuitRequested()) {
        host.GetRuntime().Quit();
        host.RunFrames(1);
    }
}

std::filesystem::path App::AssetsDirectory() {
    return std::filesystem::path(JW_SOURCE_DIR) / "assets";
}

int App::Run(const AppOptions& options) {
    // Help returns before signals, files or the data directory are touched.
    if (options.help) {
        std::cout << CommandLine::Usage();
        return EXIT_OK;
    }
    ProcessSignals::Install(options.headless);
    services::Settings settings;
    if (!LoadSettings(options, settings)) {
        return EXIT_SETUP;
    }
    script::ScriptRunner runner(std::cout, std::cerr);
    GameSetup::AddScriptCommands(runner);
    std::optional<script::Script> script;
    if (!options.script.empty()) {
        script = runner.ParseFile(options.script);
        // The script is judged before the data directory is prepared, so a bad script creates no
        // folder, lock file or store. The test against the real time endpoint runs only for a
        // headless run that asks the web host, and only once the general check has passed.
        if (!runner.Check(*script) ||
            (options.headless && options.RealWebTime() && !ScriptFitsRealWebTime(*script))) {
            return EXIT_SETUP;
        }
    }
    std::filesystem::path dataDir;
    // Held until the store is closed.
    const std::unique_ptr<DataDirectoryLock> lock = PrepareDataDirectory(options, dataDir);
    if (!lock) {
        return EXIT_SETUP;
    }
    // Declared after the lock and therefore destroyed before it: the store is gone by the time
    // another game can take the directory. Reordering these locals would break that.
    store::OpenResult opened = store::SqlitePreferences::OpenInDirectory(
        dataDir, {[](const std::string& line) { ToStderr(line); }, 250});
    if (opened.outcome == store::eOpenOutcome::Failed) {
        std::cerr << "jingleworks: " << opened.reason << '\n';
        return EXIT_SETUP;
    }
    // Unlike Failed, this outcome carries on: the unreadable store was set aside under a new path
    // and the run continues with a fresh one.
    if (opened.outcome == store::eOpenOutcome::MovedAside) {
        std::cerr << "jingleworks: the saved game could not be read (" << opened.reason
                  << "); it was kept as " << opened.movedAsidePath.string() << " and a new game begins\n";
    }
    store::Preferences& prefs = *opened.prefs;
    const std::string language =
        options.headless ? HEADLESS_LANGUAGE : services::JsonLocalization::DeviceLanguageFromEnvironment();
    services::JsonLocalization localization(AssetsDirectory() / "i18n", dataDir / LANGUAGE_FILE, language,
                                            [](const std::string& line) { ToStderr(line); });
    GameSetup setup(prefs, localization, settings);
    const int code = options.headless ? RunHeadless(options, settings, script, runner, prefs, setup, dataDir)
                                      : RunWindowed(options, settings, script, runner, prefs, setup, dataDir);
    // The run has returned and its host is destroyed by now, so the flush also covers what the
    // game wrote while quitting. A failed flush turns EXIT_OK into EXIT_FAILED, but a run that
    // already failed keeps its own code: 0 becomes 1, while 2 stays 2.
    if (!prefs.Flush()) {
        std::cerr << "jingleworks: the last changes could not be saved to " << dataDir.string() << '\n';
        return code == EXIT_OK ? EXIT_FAILED : code;
    }
    return code;
}

int App::RunHeadless(const AppOptions& options, const services::Settings& settings,
                     const std::optional<script::Script>& script, script::ScriptRunner& runner,
                     store::Preferences& prefs, GameSetup& setup, const std::filesystem::path& dataDir) {
    services::HttpWebTime realWebTime(settings.webHostUrl);
    CloudSetup cloud(settings, dataDir, [](const std::string& line) { ToStderr(line); });
    headless::HeadlessHost host(options.host);
    // Locals are destroyed in reverse order, so this one goes before the host, whose main queue
    // the web time may have been started on. Keep it declared after the host.
    const StopWebTimeFirst stopWebTime(realWebTime);
    engine::Runtime& runtime = host.GetRuntime();
    cloud.Start(runtime.MainQueue());
    setup.UseCloud(cloud);
    // The network client is constructed in either case but started only when the options choose
    // it; otherwise the host's own endpoint answers.
    if (options.RealWebTime()) {
        realWebTime.Start(runtime.MainQueue());
        setup.UseOutsideServices(host.Links(), host.Analytics(), realWebTime, host.RewardedAds());
    } else {
        setup.UseOutsideServices(host.Links(), host.Analytics(), host.WebTime(), host.RewardedAds());
    }
    runtime.Log().AddSink(ToStderr);
    runtime.QuitWhenRaised(&ProcessSignals::QuitFlag());
    const auto startGame = [&] { GameSetup::Start(runtime, options.scene); };
    int code = EXIT_OK;
    if (script) {
        runner.SetPreferences(&prefs);
        // The start function is handed over, not called, so the runner decides when the game
        // starts. The preferences must be set before this. With a script, runSeconds is not used;
        // the script sets the length of the run.
        code = runner.Run(*script, host, startGame);
    } else {
        startGame();
        host.RunSeconds(options.runSeconds);
    }
    QuitIfRunning(host);
    return code;
}
