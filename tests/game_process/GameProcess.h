// Starts the built game as a real process with its own arguments, environment and file-size limit, sends it
// signals, and collects its error output through a pipe, which no file-size limit cuts short.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace gameprocess {

// How a process ended: its exit code, or the signal that killed it.
struct Ending {
    std::optional<int> exitCode;
    std::optional<int> signal;
    std::string stderrText;
};

struct Launch {
    std::vector<std::string> args;
    std::vector<std::string> environment;    // NAME=VALUE, added to the test's own
    std::optional<long long> fileSizeLimit;  // bytes
};

class GameProcess {
public:
    explicit GameProcess(const Launch& launch);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    void Signal(int signal) const;
    // Waits for the end; a process still running after `timeout` is killed and reported as killed.
    Ending Wait(std::chrono::seconds timeout = std::chrono::seconds{60});

    // Starts and waits.
    static Ending Run(const Launch& launch);

private:
    void Drain();

    pid_t _pid = -1;
    int _stderrPipe = -1;
    std::string _stderrText;
};

// Waits until `file` exists (a script step wrote it); false after `timeout`.
bool WaitForFile(const std::filesystem::path& file, std::chrono::seconds timeout = std::chrono::seconds{60});

}  // namespace gameprocess
