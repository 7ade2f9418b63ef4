// One run of the real jingleworks-server binary with its output piped back, for the tests that start,
// stop and kill it; killed if a test leaves it running. Every wait ends by a bound.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

inline constexpr int BOUND_MS = 10000;

// One run of jingleworks-server with its output piped back; killed if a test leaves it running.
class ServerChild {
public:
    explicit ServerChild(const std::vector<std::string>& args) {
        int out[2];
        int err[2];
        if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
            throw std::runtime_error("no pipe");
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
        std::vector<std::string> words{JW_SERVER_BINARY};
        words.insert(words.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        const int spawned = posix_spawn(&_pid, JW_SERVER_BINARY, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        ::close(err[1]);
        _out = out[0];
        _err = err[0];
        if (spawned != 0) {
            _pid = 0;
            throw std::runtime_error("cannot start " JW_SERVER_BINARY);
        }
    }
    ~ServerChild() {
        if (_pid != 0) {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, nullptr, 0);
        }
        ::close(_out);
        ::close(_err);
    }

    // The next line of standard output, or "" once the bound passes.
    std::string ReadLine() {
        std::string line;
        char c = 0;
        pollfd reading{_out, POLLIN, 0};
        while (::poll(&reading, 1, BOUND_MS) == 1 && ::read(_out, &c, 1) == 1 && c != '\n') {
            line += c;
        }
        return line;
    }
    // The port of the "listening on" line, read first; 0 when the server did not start.
    int WaitListening() {
        const std::string line = ReadLine();
        const size_t colon = line.rfind(':');
        return line.find("listening on") == std::string::npos || colon == std::string::npos
                   ? 0
                   : std::stoi(line.substr(colon + 1));
    }
    std::string ReadStderr() { return ReadAll(_err); }
    std::string ReadStdout() { return ReadAll(_out); }

    // Sends `signal` (none for 0) and waits for the exit code; -1 when it did not exit normally in time.
    int Exit(int signal = 0) {
        if (signal != 0) {
            ::kill(_pid, signal);
        }
        for (int waited = 0; waited < BOUND_MS; waited += 5) {
            int status = 0;
            if (::waitpid(_pid, &status, WNOHANG) == _pid) {
                _pid = 0;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            ::usleep(5000);
        }
        return -1;
    }

private:
    static std::string ReadAll(int fd) {
        std::string text;
        char buffer[512];
        pollfd reading{fd, POLLIN, 0};
        while (::poll(&reading, 1, BOUND_MS) == 1) {
            const ssize_t n = ::read(fd, buffer, sizeof(buffer));
            if (n <= 0) {
                break;
            }
            text.append(buffer, static_cast<size_t>(n));
        }
        return text;
    }

    pid_t _pid = 0;
    int _out = -1;
    int _err = -1;
};
