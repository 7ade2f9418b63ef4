// jingleworks-server: the game's web host on this machine.
#include <atomic>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "tools/server/CloudStore.h"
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

// The default SQLite file, its folder made when missing; "" with the reason when there is none.
std::string DefaultDatabase(std::string& error) {
    const std::filesystem::path file = server::ServerOptions::DefaultDatabaseFile();
    if (file.empty()) {
        error = "no HOME or XDG_DATA_HOME to keep the cloud saves in; name a database with --db";
        return "";
    }
    std::error_code failed;
    std::filesystem::create_directories(file.parent_path(), failed);
    if (failed) {
        error = "cannot make " + file.parent_path().string() + ": " + failed.message();
        return "";
    }
    return "sqlite:" + file.string();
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
    server::ServerOptions options = parse.options;
    std::string error;
    if (options.db.empty()) {
        options.db = DefaultDatabase(error);
    }
    if (options.db.empty()) {
        std::cerr << "jingleworks-server: " << error << "\n";
        return EXIT_SETUP;
    }
    const sigset_t stopSignals = BlockStopSignals();
    server::GameServer gameServer(options, [] { return std::chrono::system_clock::now(); });
    if (!gameServer.Bind(error)) {
        std::cerr << "jingleworks-server: " << error << "\n";
        return EXIT_SETUP;
    }
    // Tests and scripts read the port from this line when they asked for any free one.
    std::cout << "jingleworks-server: listening on " << gameServer.Url() << std::endl;
    std::cout << "jingleworks-server: cloud saves in " << server::CloudStore::Redacted(options.db)
              << std::endl;
    if (!ServeUntilSignal(gameServer, stopSignals)) {
        std::cerr << "jingleworks-server: serving stopped unexpectedly\n";
        return EXIT_FAILED;
    }
    std::cout << "jingleworks-server: stopped" << std::endl;
    return EXIT_OK;
}
