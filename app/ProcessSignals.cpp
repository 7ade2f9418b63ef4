#include "app/ProcessSignals.h"

#include <csignal>

namespace {

std::atomic<bool> quitRaised{false};
// A handler may only touch a lock-free atomic.
static_assert(std::atomic<bool>::is_always_lock_free);

}  // namespace

void ProcessSignals::Install(bool headless) {
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    // Interrupted reads and writes resume, so a signal in the middle of a flush does not fail it. The
    // first signal asks for the quit; a second one of the same kind ends the process at once, for a
    // player whose game does not stop.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    action.sa_handler = OnQuitSignal;
    sigaction(SIGHUP, &action, nullptr);
    if (headless) {
        sigaction(SIGTERM, &action, nullptr);
        sigaction(SIGINT, &action, nullptr);
    }
    std::signal(SIGXFSZ, SIG_IGN);
}

const std::atomic<bool>& ProcessSignals::QuitFlag() {
    return quitRaised;
}

void ProcessSignals::OnQuitSignal(int /*signal*/) {
    quitRaised.store(true, std::memory_order_relaxed);
}
