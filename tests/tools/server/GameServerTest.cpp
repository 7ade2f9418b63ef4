#include "tools/server/GameServer.h"

#include <gtest/gtest.h>
#include <sys/socket.h>

#include <string>

#include "support/Loopback.h"

namespace {

// The whole answer to one raw HTTP/1.0 request, read until the server closes.
std::string RawGet(int port, const std::string& path) {
    loopback::Socket client(false);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (::connect(client.Fd(), reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        return "";
    }
    const std::string request = "GET " + path + " HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n";
    ::send(client.Fd(), request.data(), request.size(), 0);
    std::string answer;
    char buffer[1024];
    pollfd reading{client.Fd(), POLLIN, 0};
    while (::poll(&reading, 1, 10000) == 1) {
        const ssize_t n = ::recv(client.Fd(), buffer, sizeof(buffer), 0);
        if (n <= 0) {
            break;
        }
        answer.append(buffer, static_cast<size_t>(n));
    }
    return answer;
}

size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST(GameServer, TimerPhpAnswersWithOneDateHeaderAndAnEmptyBody) {
    const auto fixed = std::chrono::sys_seconds{std::chrono::seconds{784111777}};
    loopback::ServerThread server([fixed] { return fixed; });
    const std::string answer = RawGet(server.Port(), "/timer.php");
    ASSERT_TRUE(answer.starts_with("HTTP/1.1 200")) << answer;
    EXPECT_EQ(Count(answer, "\r\nDate: "), 1u) << answer;
    EXPECT_NE(answer.find("\r\nDate: Sun, 06 Nov 1994 08:49:37 GMT\r\n"), std::string::npos) << answer;
    EXPECT_NE(answer.find("\r\nContent-Length: 0\r\n"), std::string::npos) << answer;
    EXPECT_TRUE(answer.ends_with("\r\n\r\n")) << "no body: " << answer;
    EXPECT_TRUE(RawGet(server.Port(), "/other.php").starts_with("HTTP/1.1 404")) << "only the time route";
}

TEST(GameServer, APortAlreadyServedIsRefusedWithAClearReason) {
    loopback::ServerThread first;
    server::ServerOptions options;
    options.port = first.Port();
    server::GameServer second(options, [] { return std::chrono::system_clock::now(); });
    std::string error;
    EXPECT_FALSE(second.Bind(error));
    EXPECT_NE(error.find("cannot listen on 127.0.0.1:" + std::to_string(first.Port())), std::string::npos)
        << error;
    EXPECT_NE(error.find("already in use"), std::string::npos) << error;
    EXPECT_FALSE(second.Run()) << "an unbound server does not serve";
}

}  // namespace
