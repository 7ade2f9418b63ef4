// The game's web host, jingleworks-server, as a child process on a free loopback port, for the tests that
// run the game against the real server. Every wait ends by a bound.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

inline constexpr std::chrono::seconds SERVER_BOUND{10};

// jingleworks-server --port 0 on an in-memory database, its port read from the line it prints; killed if a
// test leaves it running.
class ServerProcess {
public:
    explicit ServerProcess(const char* binary) {
        int out[2];
        if (::pipe2(out, O_CLOEXEC) != 0) {
            throw std::runtime_error("no pipe");
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        // Nothing kept: these tests ask the time, and a run must leave no file behind.
        std::vector<std::string> words{binary, "--port", "0", "--db", "sqlite::memory:"};
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        const int spawned = posix_spawn(&_pid, binary, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        _out = out[0];
        if (spawned != 0) {
            _pid = 0;
            throw std::runtime_error(std::string("cannot start ") + binary);
        }
        const std::string line = ReadLine();
        const size_t colon = line.rfind(':');
        _port = colon == std::string::npos ? 0 : std::atoi(line.c_str() + colon + 1);
    }
    ~ServerProcess() {
        Stop();
        ::close(_out);
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int Port() const { return _port; }
    // SIGTERM, as Ctrl+C would; true once it has exited within the bound.
    bool Stop() {
        if (_pid == 0) {
            return true;
        }
        ::kill(_pid, SIGTERM);
        for (auto waited = std::chrono::milliseconds{0}; waited < SERVER_BOUND;
             waited += std::chrono::milliseconds{5}) {
            if (::waitpid(_pid, nullptr, WNOHANG) == _pid) {
                _pid = 0;
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds{5});
        }
        ::kill(_pid, SIGKILL);
        ::waitpid(_pid, nullptr, 0);
        _pid = 0;
        return false;
    }

private:
    std::string ReadLine() {
        std::string line;
        char c = 0;
        pollfd reading{_out, POLLIN, 0};
        while (::poll(&reading, 1, static_cast<int>(std::chrono::milliseconds(SERVER_BOUND).count())) == 1 &&
               ::read(_out, &c, 1) == 1 && c != '\n') {
            line += c;
        }
        return line;
    }

    pid_t _pid = 0;
    int _out = -1;
    int _port = 0;
};
