/*
 * Forks and execs the game binary with its stderr on a pipe, then polls for its end while emptying
 * that pipe. The constructor starts the child and keeps the read end; Wait reaps the child, gives
 * up its pid and returns the exit code or signal with the text Drain gathered. Signal therefore
 * has to come before Wait. The destructor kills and reaps a child that Wait has not collected.
 */
#include "GameProcess.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

extern char** environ;

namespace gameprocess {

namespace {

// Runs in the child between fork and exec.
[[noreturn]] void Exec(const Launch& launch, int stderrPipe) {
    const int devNull = ::open("/dev/null", O_RDWR);
    ::dup2(devNull, STDIN_FILENO);
    ::dup2(devNull, STDOUT_FILENO);
    ::dup2(stderrPipe, STDERR_FILENO);
    // The test runner may ignore or block signals; the game must start with the defaults a shell gives.
    for (int s : {SIGTERM, SIGINT, SIGHUP, SIGXFSZ}) {
        std::signal(s, SIG_DFL);
    }
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    // The soft and hard limits are set to the same value, so an unprivileged game cannot raise its
    // own limit again.
    if (launch.fileSizeLimit) {
        const rlimit limit{static_cast<rlim_t>(*launch.fileSizeLimit),
                           static_cast<rlim_t>(*launch.fileSizeLimit)};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        env.emplace_back(*e);
    }
    env.insert(env.end(), launch.environment.begin(), launch.environment.end());
    // The pointers reach into the strings of env, so that vector must be complete first: growing
    // it later could move the strings and leave the pointers dangling. The same holds for args and
    // argv below.
    std::vector<char*> envp;
    for (std::string& e : env) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    std::vector<std::string> args{JW_GAME};
    args.insert(args.end(), launch.args.begin(), launch.args.end());
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    ::execve(JW_GAME, argv.data(), envp.data());
    ::_exit(127);
}

}  // namespace

GameProcess::GameProcess(const Launch& launch) {
    int ends[2] = {-1, -1};
    // Close-on-exec drops both pipe ends in the game, while the copy that dup2 puts on stderr does
    // not carry the flag and stays open.
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        return;
    }
    _pid = ::fork();
    if (_pid == 0) {
        Exec(launch, ends[1]);
    }
    ::close(ends[1]);
    // The read end is made non-blocking because Wait calls Drain while the child still runs; a
    // blocking read on a silent child would hold up the deadline check.
    _stderrPipe = ends[0];
    ::fcntl(_stderrPipe, F_SETFL, O_NONBLOCK);
}

GameProcess::~GameProcess() {
    if (_pid > 0) {
        ::kill(_pid, SIGKILL);
        ::waitpid(_pid, nullptr, 0);
    }
    if (_stderrPipe >= 0) {
        ::close(_stderrPipe);
    }
}

void GameProcess::Drain() {
    char buffer[4096];
    ssize_t got = 0;
    // Zero means the write end is closed and a negative result that nothing can be read now; both
    // end the loop.
    while ((got = ::read(_stderrPipe, buffer, sizeof buffer)) > 0) {
        _stderrText.append(buffer, static_cast<size_t>(got));
    }
}

void GameProcess::Signal(int signal) const {
    ::kill(_pid, signal);
}

Ending GameProcess::Wait(std::chrono::seconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    pid_t done = 0;
    while ((done = ::waitpid(_pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline) {
        // A pipe holds a limited amount, so a child with much to say would block in its write and
        // never exit if this waited for the end before reading.
        Drain();
        std::this_thread::sleep_for(std::chrono::milliseconds{10});
    }
    if (done == 0) {
        ::kill(_pid, SIGKILL);
        ::waitpid(_pid, &status, 0);
    }
    // Once reaped, the number may go to another process; -1 keeps the destructor from killing that
    // one.
    _pid = -1;
    Ending ending;
    if (WIFEXITED(status)) {
        ending.exitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        ending.signal = WTERMSIG(status);
    }
    // Picks up what the child wrote between the last poll and its end; the pipe keeps it after the
    // writer is gone.
    Drain();
    ending.stderrText = _stderrText;
    return ending;
}

Ending GameProcess::Run(const Launch& launch) {
    GameProcess process(launch);
    return process.Wait();
}

bool WaitForFile(const std::filesystem::path& file, std::chrono::seconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::error_code error;
    while (!std::filesystem::exists(file, error)) {
        // The deadline is checked after the look at the file, so even a zero timeout looks once.
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds{10});
    }
    return true;
}

}  // namespace gameprocess
