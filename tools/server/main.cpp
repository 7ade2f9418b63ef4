// jingleworks-server: the game's web host on this machine.
#include <atomic>
#include <csignal>
#include <ctime>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "tools/server/GameServer.h"
#include "tools/server/ServerOptions.h"

namespace {

constexpr int EXIT_OK = 0;
constexpr int EXIT_FAILED = 1;
constexpr int EXIT_SETUP = 2;
constexpr long STOP_CHECK_NS = 100'000'000;

// The stop signals are taken by a wait on the main thread rather than by a handler, so stopping runs as
// ordinary code. Blocked before any thread starts, every thread inherits the mask.
sigset_t BlockStopSignals() {
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    return stopSignals;
}

// Serves until a stop signal; false when serving ended by itself.
bool ServeUntilSignal(server::GameServer& gameServer, const sigset_t& stopSignals) {
    std::atomic<bool> ended = false;
    bool served = true;
    std::thread listener([&] {
        served = gameServer.Run();
        ended = true;
    });
    const timespec wait{0, STOP_CHECK_NS};
    bool signalled = false;
    while (!ended) {
        if (signalled || sigtimedwait(&stopSignals, nullptr, &wait) > 0) {
            signalled = true;
            // Asked again each round: a stop that comes before serving has begun would be lost.
            gameServer.Stop();
        }
    }
    listener.join();
    return signalled || served;
}

}  // namespace

int main(int argc, char** argv) {
    const server::ServerOptionsParse parse =
        server::ServerOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!parse.error.empty()) {
        std::cerr << "jingleworks-server: " << parse.error << "\n" << server::ServerOptions::Usage();
        return EXIT_SETUP;
    }
    if (parse.options.help) {
        std::cout << server::ServerOptions::Usage();
        return EXIT_OK;
    }
    const sigset_t stopSignals = BlockStopSignals();
    server::GameServer gameServer(parse.options, [] { return std::chrono::system_clock::now(); });
    std::string error;
    if (!gameServer.Bind(error)) {
        std::cerr << "jingleworks-server: " << error << "\n";
        return EXIT_SETUP;
    }
    // Tests and scripts read the port from this line when they asked for any free one.
    std::cout << "jingleworks-server: listening on " << gameServer.Url() << std::endl;
    if (!ServeUntilSignal(gameServer, stopSignals)) {
        std::cerr << "jingleworks-server: serving stopped unexpectedly\n";
        return EXIT_FAILED;
    }
    std::cout << "jingleworks-server: stopped" << std::endl;
    return EXIT_OK;
}
