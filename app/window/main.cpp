// Entry point of the window program, jingleworks-window: reads the command line and hands it to the app.
// jingleworks starts it for every run that is not --headless.
#include <iostream>
#include <string_view>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const CommandLineResult parsed = CommandLine::Parse(args);
    if (!parsed.error.empty()) {
        std::cerr << "jingleworks: " << parsed.error << '\n' << CommandLine::Usage();
        return App::EXIT_SETUP;
    }
    return App::Run(parsed.options);
}
