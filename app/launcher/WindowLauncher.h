// How the headless program reaches the window: a windowed run is handed, with the same command line, to
// jingleworks-window beside this program, so that a headless run never loads SDL and its libraries.
#pragma once

#include <string>

class WindowLauncher {
public:
    static constexpr const char* WINDOW_PROGRAM = "jingleworks-window";

    // Replaces this process with the window program; returns only when that fails, with the reason.
    static std::string Exec(char** argv);
};
