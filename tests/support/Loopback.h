// Loopback servers for the network tests: the game's own server in a thread, a server that accepts and
// never answers, a port nothing listens on, and a main-thread loop that drains the queue until done.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/engine/MainThreadQueue.h"
#include "tools/server/GameServer.h"

namespace loopback {

// Every wait in these tests ends by this bound, so a fault fails the test instead of hanging it.
inline constexpr std::chrono::seconds TEST_BOUND{10};

inline std::string Url(int port, const std::string& path = "") {
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

// A socket bound to a free loopback port; listening or not.
class Socket {
public:
    explicit Socket(bool listening) : _fd(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (_fd < 0 || ::bind(_fd, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            (listening && ::listen(_fd, 4) != 0) ||
            ::getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("no loopback socket for the test");
        }
        _port = ntohs(address.sin_port);
    }
    ~Socket() { Close(); }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    int Port() const { return _port; }
    int Fd() const { return _fd; }
    void Close() {
        if (_fd >= 0) {
            ::close(_fd);
            _fd = -1;
        }
    }

private:
    int _fd;
    int _port = 0;
};

// Takes connections (the kernel completes them) but never sends a byte.
class HangingServer {
public:
    ~HangingServer() {
        if (_connection >= 0) {
            ::close(_connection);
        }
    }

    int Port() const { return _socket.Port(); }

    // Waits for the first connection and takes it: true when one came within the bound.
    bool Accept() {
        pollfd waiting{_socket.Fd(), POLLIN, 0};
        if (::poll(&waiting, 1, BoundMs()) == 1) {
            _connection = ::accept(_socket.Fd(), nullptr, nullptr);
        }
        return _connection >= 0;
    }

    // Reads the accepted connection until the client hangs up: true when it did within the bound.
    bool ClientHungUp() {
        bool hungUp = false;
        char buffer[512];
        pollfd reading{_connection, POLLIN, 0};
        while (_connection >= 0 && !hungUp && ::poll(&reading, 1, BoundMs()) == 1) {
            hungUp = ::recv(_connection, buffer, sizeof(buffer), 0) <= 0;
        }
        return hungUp;
    }

private:
    static int BoundMs() { return static_cast<int>(std::chrono::milliseconds(TEST_BOUND).count()); }

    Socket _socket{true};
    int _connection = -1;
};

// A loopback port that refuses connections: bound for a moment to find it free, then released.
inline int RefusingPort() {
    Socket socket(false);
    return socket.Port();
}

// The game's server on a free loopback port, serving from a thread until destroyed.
class ServerThread {
public:
    explicit ServerThread(server::TimeRoutes::Clock clock = [] { return std::chrono::system_clock::now(); })
        : ServerThread(Options(), std::move(clock)) {}
    // With the given options; the port is always a free one.
    ServerThread(server::ServerOptions options, server::TimeRoutes::Clock clock)
        : _server(WithFreePort(std::move(options)), std::move(clock)) {
        std::string error;
        if (!_server.Bind(error)) {
            throw std::runtime_error(error);
        }
        _thread = std::thread([this] {
            _server.Run();
            _ended = true;
        });
    }
    ~ServerThread() {
        // A stop asked before serving has begun would be lost; ask until the thread ends.
        while (!_ended) {
            _server.Stop();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        _thread.join();
    }
    ServerThread(const ServerThread&) = delete;
    ServerThread& operator=(const ServerThread&) = delete;

    int Port() const { return _server.Port(); }
    server::GameServer& Server() { return _server; }

private:
    static server::ServerOptions WithFreePort(server::ServerOptions options) {
        options.port = 0;
        return options;
    }
    static server::ServerOptions Options() {
        server::ServerOptions options;
        options.port = 0;
        return options;
    }

    server::GameServer _server;
    std::atomic<bool> _ended = false;
    std::thread _thread;
};

// The main thread's frames while a request is out: drains the queue until `done` holds or the bound
// passes. Returns how many frames it took.
inline int DrainUntil(engine::MainThreadQueue& queue, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + TEST_BOUND;
    int frames = 0;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        queue.Drain();
        ++frames;
    }
    return frames;
}

}  // namespace loopback
