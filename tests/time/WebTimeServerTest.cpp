// The headless game on the real network client: against the real jingleworks-server on a free loopback
// port it starts from the server's time, and once the server is stopped a refresh fails and leaves the
// clock alone; against a server that never answers the frames go on and the time-out starts the game on
// the device clock. Every wait is bounded.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/GameServices.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/services/HttpWebTime.h"
#include "platform/services/MemoryLocalization.h"
#include "platform/store/MemoryPreferences.h"
#include "scene/MainScene.h"
#include "support/ServerProcess.h"
#include "time/TimeManager.h"
#include "time/TimeText.h"

namespace {

using namespace std::chrono;

constexpr auto BOUND = seconds{10};
constexpr const char* DEVICE_TIME = "2031/05/05 12:00:00";

// A loopback port that listens and never answers: the kernel completes the connection, nobody reads.
class HangingPort {
public:
    HangingPort() : _fd(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (_fd < 0 || ::bind(_fd, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(_fd, 4) != 0 ||
            ::getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("no loopback socket for the test");
        }
        _port = ntohs(address.sin_port);
    }
    ~HangingPort() { ::close(_fd); }
    HangingPort(const HangingPort&) = delete;
    HangingPort& operator=(const HangingPort&) = delete;
    int Port() const { return _port; }

private:
    int _fd;
    int _port = 0;
};

std::string Url(int port) {
    return "http://127.0.0.1:" + std::to_string(port);
}

// The real game scene in the headless host, asking `url` through the real client.
class RealWebTimeGame {
public:
    RealWebTimeGame(const std::string& url, net::HttpTimeouts timeouts)
        : _webTime(url, timeouts), _host(Options()) {
        _webTime.Start(_host.GetRuntime().MainQueue());
        GameServices::Provide({.preferences = &prefs,
                               .localization = &_localization,
                               .links = &_host.Links(),
                               .analytics = &_host.Analytics(),
                               .webTime = &_webTime});
        _host.GetRuntime().Log().AddSink([this](std::string_view line) { _log.emplace_back(line); });
        _host.GetRuntime().Scenes().RegisterBuilder(MainScene::NAME, MainScene::Build);
        _host.GetRuntime().Scenes().LoadScene(MainScene::NAME);
    }
    ~RealWebTimeGame() {
        // The client's worker goes before the host's queue.
        _webTime.Stop();
        GameServices::Clear();
    }

    // Frames with a little real time between them, until `done` or the bound; false when the bound passed.
    bool FramesUntil(const std::function<bool()>& done) {
        const auto deadline = steady_clock::now() + BOUND;
        while (!done()) {
            if (steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(milliseconds{1});
            _host.RunFrames(1);
            ++frames;
        }
        return true;
    }

    TimeManager& Clock() { return *TimeManager::Instance(); }
    headless::HeadlessHost& Host() { return _host; }
    int Count(std::string_view line) const {
        return static_cast<int>(std::count(_log.begin(), _log.end(), line));
    }

    store::MemoryPreferences prefs;
    int frames = 0;

private:
    static headless::HeadlessOptions Options() {
        headless::HeadlessOptions options;
        options.startLocalTime = DEVICE_TIME;
        return options;
    }

    services::MemoryLocalization _localization;
    services::HttpWebTime _webTime;
    headless::HeadlessHost _host;
    std::vector<std::string> _log;
};

LocalTime RealNow() {
    return LocalTime{floor<seconds>(system_clock::now()).time_since_epoch()};
}

TEST(WebTimeServerTest, TheGameStartsFromTheServersTimeAndARefreshFailsWithoutChangingItOnceTheServerIsGone) {
    ServerProcess server(JW_SERVER_BINARY);
    ASSERT_NE(server.Port(), 0);
    RealWebTimeGame game(Url(server.Port()), {});
    const LocalTime before = RealNow();
    ASSERT_TRUE(game.FramesUntil([&] { return game.Clock().GameStarted(); }));
    const LocalTime started = game.Clock().CurrentTime();
    // The server's clock, which is this machine's, not the headless device clock years ahead.
    EXPECT_GE(started, before - seconds{1});
    EXPECT_LE(started, RealNow() + seconds{1});
    EXPECT_EQ(game.prefs.GetString("LastPlayTime"), TimeText::Format(started));

    ASSERT_TRUE(server.Stop());
    game.Host().GetRuntime().SetPaused(true);
    // The refused connection may be answered within the pausing frame already.
    game.Host().RunFrames(1);
    ASSERT_TRUE(game.FramesUntil([&] { return game.Clock().RefreshesInFlight() == 0; }));
    EXPECT_EQ(game.Count(TimeManager::RECEIVE_ERROR_LOG), 1);
    EXPECT_EQ(game.Clock().CurrentTime(), started);
    EXPECT_EQ(game.prefs.GetString("LastPlayTime"), TimeText::Format(started));
}

TEST(WebTimeServerTest, AHangingServerNeverBlocksAFrameAndItsTimeOutStartsTheGameOnTheDeviceClock) {
    HangingPort hanging;
    RealWebTimeGame game(Url(hanging.Port()), {.connect = milliseconds{200}, .total = milliseconds{300}});
    const auto asked = steady_clock::now();
    ASSERT_TRUE(game.FramesUntil([&] { return game.Clock().RefreshesInFlight() == 0; }));
    // The frames ran on while the request hung, about one per millisecond, and the game was not started.
    EXPECT_GE(steady_clock::now() - asked, milliseconds{250});
    EXPECT_GT(game.frames, 10);
    EXPECT_FALSE(game.Clock().GameStarted());
    EXPECT_EQ(game.Count(TimeManager::RECEIVE_ERROR_LOG), 1);
    game.Host().RunSeconds(2.1);
    ASSERT_TRUE(game.Clock().GameStarted());
    EXPECT_EQ(TimeText::Format(game.Clock().CurrentTime()).substr(0, 10), "2031/05/05");
}

}  // namespace
