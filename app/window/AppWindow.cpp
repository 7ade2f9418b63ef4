// The window's part of the game program, linked only into jingleworks-window.
#include "app/App.h"
#include "app/CloudSetup.h"
#include "app/GameSetup.h"
#include "app/ProcessSignals.h"
#include "app/StopWebTimeFirst.h"
#include "platform/script/ScriptRunner.h"
#include "platform/sdl/SdlHost.h"
#include "platform/services/DesktopLinkOpener.h"
#include "platform/services/FileAnalytics.h"
#include "platform/services/HttpWebTime.h"
#include "platform/services/OnScreenAds.h"
#include "platform/services/Settings.h"

#include <iostream>
#include <string>

namespace {

constexpr const char* ANALYTICS_FILE = "analytics.jsonl";

}  // namespace

// The order of the locals is part of the design, as they are destroyed in reverse: the guard stops
// the web time, then the host goes, and only after it the advertisements, the cloud and the web
// time that its teardown may still use.
int App::RunWindowed(const AppOptions& options, const services::Settings& settings,
                     const std::optional<script::Script>& script, script::ScriptRunner& runner,
                     store::Preferences& prefs, GameSetup& setup, const std::filesystem::path& dataDir) {
    sdl::SdlHostOptions windowOptions;
    windowOptions.windowWidth = options.host.screenWidth;
    windowOptions.windowHeight = options.host.screenHeight;
    windowOptions.assetDir = AssetsDirectory();
    windowOptions.fontPath = settings.fontPath;
    windowOptions.frameStats = options.frameStats;
    services::HttpWebTime webTime(settings.webHostUrl);
    CloudSetup cloud(settings, dataDir, [](const std::string& line) { App::ToStderr(line); });
    // Made before the host, like the web time: the game's teardown still unregisters from it.
    services::OnScreenAds ads(setup.Terms(), settings.AdStandInSeconds());
    sdl::SdlHost host(windowOptions);
    const StopWebTimeFirst stopWebTime(webTime);
    engine::Runtime& runtime = host.GetRuntime();
    // Before Open, so its warnings (no Korean font, no sound device) reach the player's terminal.
    runtime.Log().AddSink(ToStderr);
    std::string error;
    // A failed open leaves before the web time and cloud are started or the game is given any of
    // the outside services.
    if (!host.Open(error)) {
        std::cerr << "jingleworks: " << error << '\n';
        return EXIT_SETUP;
    }
    // Seeded before the game starts, so that random draws made while the scene is built follow the
    // seed too.
    runtime.GetRandom().Seed(options.host.seed);
    runtime.QuitWhenRaised(&ProcessSignals::QuitFlag());
    services::DesktopLinkOpener links;
    services::FileAnalytics analytics(dataDir / ANALYTICS_FILE, runtime.Clock(),
                                      [](const std::string& line) { App::ToStderr(line); });
    // Both are given the runtime's main-thread queue, so they can start only once the host exists.
    webTime.Start(runtime.MainQueue());
    cloud.Start(runtime.MainQueue());
    setup.UseCloud(cloud);
    ads.Attach(&runtime);
    // Must precede startGame, or the scene would be built with no link opener, analytics, web time
    // or advertisements.
    setup.UseOutsideServices(links, analytics, webTime, ads);
    const auto startGame = [&] { GameSetup::Start(runtime, options.scene); };
    // Without a script the game starts at once and the player's session sets the exit code; with
    // one, the runner receives startGame and does the starting.
    if (!script) {
        startGame();
        return host.RunInteractive();
    }
    runner.SetPreferences(&prefs);
    const int code = runner.Run(*script, host, startGame);
    // The script's result is stored first, so quitting a game that is still running cannot alter
    // the exit code.
    QuitIfRunning(host);
    return code;
}
