// The real server binary on a free loopback port, asked by the real client.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/MainThreadQueue.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpDate.h"
#include "support/Loopback.h"
#include "support/ServerChild.h"

namespace {

std::optional<net::HttpResponse> AskTime(engine::MainThreadQueue& queue, net::HttpClient& client, int port) {
    std::optional<net::HttpResponse> response;
    client.Get(loopback::Url(port, "/timer.php"), [&](const net::HttpResponse& r) { response = r; });
    loopback::DrainUntil(queue, [&] { return response.has_value(); });
    return response;
}

TEST(ServerProcess, ServesTheTimeToTheClientAndStopsCleanlyOnSigterm) {
    ServerChild process({"--port", "0", "--db", "sqlite::memory:"});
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
    ServerChild second({"--port", std::to_string(port), "--db", "sqlite::memory:"});
    EXPECT_EQ(second.Exit(), 2);
    EXPECT_NE(second.ReadStderr().find("already in use"), std::string::npos);

    EXPECT_EQ(process.Exit(SIGTERM), 0);
    EXPECT_NE(process.ReadStdout().find("jingleworks-server: stopped"), std::string::npos);
    const auto afterStop = AskTime(queue, client, port);
    ASSERT_TRUE(afterStop);
    EXPECT_EQ(afterStop->outcome, net::eHttpOutcome::ConnectionError);
}

TEST(ServerProcess, StopsOnSigintAndRefusesABadOption) {
    ServerChild process({"--port=0", "--bind=127.0.0.1", "--db=sqlite::memory:"});
    ASSERT_NE(process.ReadLine().find("listening on"), std::string::npos) << process.ReadStderr();
    EXPECT_EQ(process.Exit(SIGINT), 0);

    ServerChild bad({"--port", "http"});
    EXPECT_EQ(bad.Exit(), 2);
    const std::string error = bad.ReadStderr();
    EXPECT_NE(error.find("jingleworks-server: --port must be a whole number"), std::string::npos) << error;
    EXPECT_NE(error.find("usage:"), std::string::npos) << error;
}

TEST(ServerProcess, KeepsCloudSavesInTheUserDataFolderAndRefusesAnUnusableDatabase) {
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / ("jw-server-home-" + std::to_string(::getpid()));
    std::filesystem::remove_all(home);
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    {
        ServerChild process({"--port", "0"});
        EXPECT_NE(process.WaitListening(), 0) << process.ReadStderr();
        EXPECT_NE(process.ReadLine().find("cloud saves in sqlite:" +
                                          (home / "jingleworks-server/cloud.sqlite3").string()),
                  std::string::npos);
        EXPECT_EQ(process.Exit(SIGTERM), 0);
    }
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_TRUE(std::filesystem::is_regular_file(home / "jingleworks-server" / "cloud.sqlite3"));
    std::filesystem::remove_all(home);

    ServerChild unreachable({"--port", "0", "--db", "postgresql://jw:topsecret@127.0.0.1:1/cloud"});
    EXPECT_EQ(unreachable.Exit(), 2);
    const std::string error = unreachable.ReadStderr();
    EXPECT_NE(
        error.find(
            "jingleworks-server: cannot use the PostgreSQL database postgresql://jw:***@127.0.0.1:1/cloud"),
        std::string::npos)
        << error;
    EXPECT_EQ(error.find("topsecret"), std::string::npos) << error;
}

}  // namespace
