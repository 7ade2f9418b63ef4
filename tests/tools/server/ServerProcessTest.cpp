// The real server binary on a free loopback port, asked by the real client.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/MainThreadQueue.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpDate.h"
#include "support/Loopback.h"

extern char** environ;

namespace {

constexpr int BOUND_MS = 10000;

// One run of jingleworks-server with its output piped back; killed if a test leaves it running.
class ServerProcess {
public:
    explicit ServerProcess(const std::vector<std::string>& args) {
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
    ~ServerProcess() {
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

std::optional<net::HttpResponse> AskTime(engine::MainThreadQueue& queue, net::HttpClient& client, int port) {
    std::optional<net::HttpResponse> response;
    client.Get(loopback::Url(port, "/timer.php"), [&](const net::HttpResponse& r) { response = r; });
    loopback::DrainUntil(queue, [&] { return response.has_value(); });
    return response;
}

TEST(ServerProcess, ServesTheTimeToTheClientAndStopsCleanlyOnSigterm) {
    ServerProcess process({"--port", "0"});
    const std::string line = process.ReadLine();
    const std::string prefix = "jingleworks-server: listening on http://127.0.0.1:";
    ASSERT_TRUE(line.starts_with(prefix)) << line << process.ReadStderr();
    const int port = std::stoi(line.substr(prefix.size()));

    engine::MainThreadQueue queue;
    net::HttpClient client(queue);
    const auto before = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    const auto answer = AskTime(queue, client, port);
    const auto after = std::chrono::ceil<std::chrono::seconds>(std::chrono::system_clock::now());
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->outcome, net::eHttpOutcome::Response) << answer->error;
    EXPECT_EQ(answer->status, 200);
    const auto date = answer->Header("date");
    ASSERT_TRUE(date);
    const auto utc = net::ParseHttpDate(*date);
    ASSERT_TRUE(utc) << *date;
    EXPECT_GE(*utc, before);
    EXPECT_LE(*utc, after);

    // A second server on the same port is refused and says why.
    ServerProcess second({"--port", std::to_string(port)});
    EXPECT_EQ(second.Exit(), 2);
    EXPECT_NE(second.ReadStderr().find("already in use"), std::string::npos);

    EXPECT_EQ(process.Exit(SIGTERM), 0);
    EXPECT_NE(process.ReadStdout().find("jingleworks-server: stopped"), std::string::npos);
    const auto afterStop = AskTime(queue, client, port);
    ASSERT_TRUE(afterStop);
    EXPECT_EQ(afterStop->outcome, net::eHttpOutcome::ConnectionError);
}

TEST(ServerProcess, StopsOnSigintAndRefusesABadOption) {
    ServerProcess process({"--port=0", "--bind=127.0.0.1"});
    ASSERT_NE(process.ReadLine().find("listening on"), std::string::npos) << process.ReadStderr();
    EXPECT_EQ(process.Exit(SIGINT), 0);

    ServerProcess bad({"--port", "http"});
    EXPECT_EQ(bad.Exit(), 2);
    const std::string error = bad.ReadStderr();
    EXPECT_NE(error.find("jingleworks-server: --port must be a whole number"), std::string::npos) << error;
    EXPECT_NE(error.find("usage:"), std::string::npos) << error;
}

}  // namespace
