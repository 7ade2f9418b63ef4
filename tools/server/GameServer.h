// The game's own web host: an HTTP server made of route groups (the time endpoint, the sign-in and the
// cloud saves over a CloudStore). Bind first, so an unusable database or a taken port is reported before
// anything runs; then Run until Stop.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tools/server/CloudStore.h"
#include "tools/server/RouteGroup.h"
#include "tools/server/ServerOptions.h"
#include "tools/server/SessionTokens.h"
#include "tools/server/TimeRoutes.h"

namespace server {

class GameServer {
public:
    explicit GameServer(const ServerOptions& options, TimeRoutes::Clock clock);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Opens the database (options.db; none named: one in memory), then listens. False with the reason
    // when the database cannot be used or the address cannot be listened on (port taken, not this
    // machine's).
    bool Bind(std::string& error);
    // The port bound to, the chosen one for port 0; 0 before Bind.
    int Port() const { return _port; }
    // Serves until Stop; returns at once if not bound. False when serving failed.
    bool Run();
    // From any thread; Run returns soon after.
    void Stop();
    // http://ADDRESS:PORT
    std::string Url() const;

    // The database behind the cloud routes once bound; for tests that look at what was kept.
    CloudStore* Store() const { return _store.get(); }

private:
    bool OpenStore(std::string& error);
    void AddRoutes(std::unique_ptr<RouteGroup> group);

    ServerOptions _options;
    TimeRoutes::Clock _clock;
    std::unique_ptr<httplib::Server> _http;
    std::unique_ptr<CloudStore> _store;
    std::unique_ptr<SessionTokens> _sessions;
    // Declared after the store and the sessions they use, so they go first.
    std::vector<std::unique_ptr<RouteGroup>> _routes;
    int _port = 0;
    int _socket = -1;  // the listening socket, as the library made it
};

}  // namespace server
