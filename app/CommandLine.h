// The game binary's command line: which host runs, the script, the data and configuration files, and the
// headless host's screen, seed, frame time and clock.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/headless/HeadlessHost.h"

// Which time endpoint the game asks: the headless host's own scripted one, or the web host through the
// real network client.
enum class eWebTimeSource {
    Default,  // scripted headless, real in the window
    Scripted,
    Real,
};

struct AppOptions {
    bool headless = false;
    bool help = false;
    // The window prints the median and 99th percentile of its frame times at exit.
    bool frameStats = false;
    // "Main" is the game; "Placeholder" is the host smoke-test picture with one counting button.
    std::string scene = "Main";
    std::string script;   // empty: no script
    std::string dataDir;  // empty: the platform's user data folder
    std::string config;   // empty: every setting at its default
    // Headless without a script runs this long and quits; 0 starts the game and quits at once.
    double runSeconds = 0.0;
    headless::HeadlessOptions host;
    eWebTimeSource webTime = eWebTimeSource::Default;

    bool RealWebTime() const {
        return webTime == eWebTimeSource::Real || (webTime == eWebTimeSource::Default && !headless);
    }
};

struct CommandLineResult {
    AppOptions options;
    std::string error;  // empty when the command line was understood
};

class CommandLine {
public:
    static CommandLineResult Parse(std::span<const std::string_view> args);
    static std::string Usage();
};
