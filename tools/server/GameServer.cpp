#include "tools/server/GameServer.h"

#include <httplib.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

#include "tools/server/CloudHttp.h"
#include "tools/server/CloudSaveRoutes.h"
#include "tools/server/SignInRoutes.h"

namespace server {

namespace {

constexpr time_t KEEP_ALIVE_SECONDS = 1;
// A connection holds its thread while it is kept alive, and requests wait on the database far more
// than on the processor: with many threads, many players at once do not queue behind each other
// (measured in bench/cloud_server_bench).
constexpr size_t WORKER_THREADS = 128;
constexpr int CONTINUE = 100;
constexpr int TOO_LARGE = 413;
constexpr const char* MEMORY_DATABASE = "sqlite::memory:";

// Many players connecting at once must wait in the kernel's queue rather than be dropped; the library
// listens with a queue of 5.
constexpr int CONNECTION_QUEUE = 1024;

// A client that asks before sending a body larger than the limit is told so before it sends it.
int ContinueOrRefuse(const httplib::Request& request, httplib::Response& response) {
    const bool tooLarge = request.get_header_value<uint64_t>("Content-Length") > MAX_BODY_BYTES;
    if (tooLarge) {
        ReplyError(response, TOO_LARGE, "the body is larger than 1 MiB");
    }
    return tooLarge ? TOO_LARGE : CONTINUE;
}

std::string Reason(int status) {
    switch (status) {
        case 400:
            return "the request is malformed";
        case 404:
            return "no such path";
        case 405:
            return "the method is not allowed here";
        case 413:
            return "the body is larger than 1 MiB";
        case 414:
            return "the address is too long";
        default:
            return "the request was refused (" + std::to_string(status) + ")";
    }
}

// Every refusal the routes did not word themselves (no such path, a request the library could not read)
// still answers with a JSON error body.
httplib::Server::HandlerResponse WordTheError(const httplib::Request& /*request*/,
                                              httplib::Response& response) {
    if (!response.body.empty()) {
        return httplib::Server::HandlerResponse::Unhandled;
    }
    response.set_content(nlohmann::json{{"error", Reason(response.status)}}.dump(), "application/json");
    return httplib::Server::HandlerResponse::Handled;
}

}  // namespace

GameServer::GameServer(const ServerOptions& options, TimeRoutes::Clock clock)
    : _options(options), _clock(clock), _http(std::make_unique<httplib::Server>()) {
    // The library's default also sets SO_REUSEPORT, which lets a second server take a port that one is
    // already listening on; SO_REUSEADDR alone still allows a quick restart after a stop.
    _http->set_socket_options([this](socket_t socket) {
        int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        _socket = socket;
    });
    // A stop waits for open connections; an idle kept one must not hold it up for long.
    _http->set_keep_alive_timeout(KEEP_ALIVE_SECONDS);
    _http->new_task_queue = [] { return new httplib::ThreadPool(WORKER_THREADS); };
    _http->set_payload_max_length(MAX_BODY_BYTES);
    _http->set_expect_100_continue_handler(ContinueOrRefuse);
    _http->set_error_handler(httplib::Server::HandlerWithResponse(WordTheError));
    AddRoutes(std::make_unique<TimeRoutes>(std::move(clock)));
}

void GameServer::AddRoutes(std::unique_ptr<RouteGroup> group) {
    group->Register(*_http);
    _routes.push_back(std::move(group));
}

bool GameServer::OpenStore(std::string& error) {
    if (_store) {
        return true;
    }
    _store = CloudStore::Open(_options.db.empty() ? MEMORY_DATABASE : _options.db, error);
    if (!_store) {
        return false;
    }
    try {
        _sessions = std::make_unique<SessionTokens>(_store->ServerKey());
    } catch (const std::exception& failure) {
        error = failure.what();
        _store.reset();
        return false;
    }
    AddRoutes(std::make_unique<SignInRoutes>(*_store, *_sessions, _clock));
    AddRoutes(std::make_unique<CloudSaveRoutes>(*_store, *_sessions, _clock));
    return true;
}

GameServer::~GameServer() {
    Stop();
}

bool GameServer::Bind(std::string& error) {
    if (!OpenStore(error)) {
        return false;
    }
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
        // Listening again on the bound socket only lengthens its queue.
        ::listen(_socket, CONNECTION_QUEUE);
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
