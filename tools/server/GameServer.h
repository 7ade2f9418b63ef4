// The game's own web host: an HTTP server made of route groups (the time endpoint now, the cloud-save API
// later). Bind first, so a taken port is reported before anything runs; then Run until Stop.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tools/server/RouteGroup.h"
#include "tools/server/ServerOptions.h"
#include "tools/server/TimeRoutes.h"

namespace server {

class GameServer {
public:
    explicit GameServer(const ServerOptions& options, TimeRoutes::Clock clock);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // False with the reason when the address cannot be listened on (port taken, not this machine's).
    bool Bind(std::string& error);
    // The port bound to, the chosen one for port 0; 0 before Bind.
    int Port() const { return _port; }
    // Serves until Stop; returns at once if not bound. False when serving failed.
    bool Run();
    // From any thread; Run returns soon after.
    void Stop();
    // http://ADDRESS:PORT
    std::string Url() const;

private:
    ServerOptions _options;
    std::unique_ptr<httplib::Server> _http;
    std::vector<std::unique_ptr<RouteGroup>> _routes;
    int _port = 0;
};

}  // namespace server
