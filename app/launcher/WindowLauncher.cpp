#include "app/launcher/WindowLauncher.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "app/App.h"

std::string WindowLauncher::Exec(char** argv) {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        return "cannot find this program's folder: " + ec.message();
    }
    const std::filesystem::path window = self.parent_path() / WINDOW_PROGRAM;
    execv(window.c_str(), argv);
    return window.string() + ": " + std::strerror(errno);
}

// This program runs only --headless; main hands every windowed run to the window program first.
int App::RunWindowed(const AppOptions& /*options*/, const services::Settings& /*settings*/,
                     const std::optional<script::Script>& /*script*/, script::ScriptRunner& /*runner*/,
                     store::Preferences& /*prefs*/, GameSetup& /*setup*/,
                     const std::filesystem::path& /*dataDir*/) {
    std::cerr << "jingleworks: this program runs --headless only; the window is "
              << WindowLauncher::WINDOW_PROGRAM << '\n';
    return App::EXIT_SETUP;
}
