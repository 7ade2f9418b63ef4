// The signals the game answers: a hangup, Ctrl-C or a termination request quits as closing the window does
// (save, flush, exit 0), and a file-size limit fails the write as an I/O error instead of killing the game.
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
