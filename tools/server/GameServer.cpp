#include "tools/server/GameServer.h"

#include <httplib.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>

namespace server {

namespace {

constexpr time_t KEEP_ALIVE_SECONDS = 1;

// The library's default also sets SO_REUSEPORT, which lets a second server take a port that one is
// already listening on; SO_REUSEADDR alone still allows a quick restart after a stop.
void ReuseAddressOnly(socket_t socket) {
    int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
}

}  // namespace

GameServer::GameServer(const ServerOptions& options, TimeRoutes::Clock clock)
    : _options(options), _http(std::make_unique<httplib::Server>()) {
    _http->set_socket_options(ReuseAddressOnly);
    // A stop waits for open connections; an idle kept one must not hold it up for long.
    _http->set_keep_alive_timeout(KEEP_ALIVE_SECONDS);
    _routes.push_back(std::make_unique<TimeRoutes>(std::move(clock)));
    for (const auto& group : _routes) {
        group->Register(*_http);
    }
}

GameServer::~GameServer() {
    Stop();
}

bool GameServer::Bind(std::string& error) {
    errno = 0;
    bool bound = false;
    if (_options.port == 0) {
        const int port = _http->bind_to_any_port(_options.bind);
        bound = port > 0;
        _port = bound ? port : 0;
    } else {
        bound = _http->bind_to_port(_options.bind, _options.port);
        _port = bound ? _options.port : 0;
    }
    if (bound) {
        return true;
    }
    const int reason = errno;
    error = "cannot listen on " + _options.bind + ":" + std::to_string(_options.port) + ": ";
    if (reason == EADDRINUSE) {
        error += "the port is already in use (another server, or choose one with --port)";
    } else if (reason == EADDRNOTAVAIL) {
        error += "the address is not one of this machine's";
    } else if (reason != 0) {
        error += std::strerror(reason);
    } else {
        error += "the address cannot be resolved";
    }
    return false;
}

bool GameServer::Run() {
    return _port != 0 && _http->listen_after_bind();
}

void GameServer::Stop() {
    _http->stop();
}

std::string GameServer::Url() const {
    const bool ipv6 = _options.bind.find(':') != std::string::npos;
    const std::string host = ipv6 ? "[" + _options.bind + "]" : _options.bind;
    return "http://" + host + ":" + std::to_string(_port);
}

}  // namespace server
