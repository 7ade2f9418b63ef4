// Entry point of the game binary: reads the command line and hands it to the app. A run with a window
// becomes the window program (jingleworks-window), so that this one never loads SDL.
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/launcher/WindowLauncher.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const CommandLineResult parsed = CommandLine::Parse(args);
    if (!parsed.error.empty()) {
        std::cerr << "jingleworks: " << parsed.error << '\n' << CommandLine::Usage();
        return App::EXIT_SETUP;
    }
    if (!parsed.options.headless && !parsed.options.help) {
        const std::string error = WindowLauncher::Exec(argv);
        std::cerr << "jingleworks: cannot open the window: " << error << '\n';
        return App::EXIT_SETUP;
    }
    return App::Run(parsed.options);
}
