// The signals the game answers. A hangup, Ctrl-C or a termination request ends the game through the
// same quit as closing the window (save, flush, exit 0) instead of killing it with a minute unsaved; a
// file-size limit makes a write fail as an I/O error, which the store reports, instead of killing it.
#pragma once

#include <atomic>

class ProcessSignals {
public:
    // Headless: SIGTERM, SIGINT and SIGHUP. The window: SIGHUP only, as SDL already turns the other two
    // into a close of the window. Both ignore SIGXFSZ.
    static void Install(bool headless);
    // Raised by the handlers, which do nothing else; the runtime checks it on the main thread every frame.
    static const std::atomic<bool>& QuitFlag();

private:
    static void OnQuitSignal(int signal);
};
