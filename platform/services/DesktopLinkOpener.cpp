/*
 * Starts an outside program with a link as its single argument. Open checks the link's form, has
 * Spawn start the child, then hands the process id to a detached thread that waits for the child
 * to end. A refused link or a failed start ends in a log line, and the caller is told nothing.
 */
#include "platform/services/DesktopLinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstring>
#include <thread>
#include <utility>

// Handed to posix_spawnp so that the child runs with the game's own environment.
extern char** environ;

namespace services {

DesktopLinkOpener::DesktopLinkOpener(LogHook log, std::string program)
    : _log(std::move(log)), _program(std::move(program)) {}

void DesktopLinkOpener::Open(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        Log("link refused (no scheme or a control character): " + std::string(url));
        return;
    }
    std::string error;
    const pid_t pid = Spawn(_program, std::string(url), error);
    if (pid < 0) {
        Log("could not open link " + std::string(url) + ": " + error);
        return;
    }
    // The opener may stay until the browser closes; waiting on its own thread keeps the game running and
    // leaves no zombie behind.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
}

bool DesktopLinkOpener::IsOpenableUrl(std::string_view url) {
    const size_t colon = url.find(':');
    // An empty link has no colon and stops at the first test, so url[0] is never read from an
    // empty view.
    if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0]))) {
        return false;
    }
    // For "mailto:a" the colon is at 6, so places 1 to 5 are checked here.
    for (size_t i = 1; i < colon; ++i) {
        const auto c = static_cast<unsigned char>(url[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') {
            return false;
        }
    }
    for (const char ch : url) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7f) {
            return false;
        }
    }
    return true;
}

pid_t DesktopLinkOpener::Spawn(const std::string& program, const std::string& url, std::string& error) {
    std::string programArg = program;
    std::string urlArg = url;
    char* argv[] = {programArg.data(), urlArg.data(), nullptr};
    pid_t pid = -1;
    const int result = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number itself and does not report through errno.
    if (result != 0) {
        error = program + ": " + std::strerror(result);
        return -1;
    }
    return pid;
}

void DesktopLinkOpener::Log(const std::string& line) const {
    if (_log) {
        _log(line);
    }
}

}  // namespace services
