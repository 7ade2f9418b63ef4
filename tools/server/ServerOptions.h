// The server's command line: where it listens and where it keeps the cloud saves.
#pragma once

#include <string>
#include <vector>

namespace server {

struct ServerOptionsParse;

struct ServerOptions {
    static constexpr const char* DEFAULT_BIND = "127.0.0.1";
    // The port of the game's default webHostUrl.
    static constexpr int DEFAULT_PORT = 8780;

    std::string bind = DEFAULT_BIND;
    int port = DEFAULT_PORT;  // 0: any free port, printed when listening
    std::string db;           // sqlite:PATH or postgresql://...; empty until the default is chosen
    bool help = false;

    // The words after the program name; `--port 8780` and `--port=8780` both work.
    static ServerOptionsParse Parse(const std::vector<std::string>& args);
    static std::string Usage();
    // The SQLite file used when no --db is given: jingleworks-server/cloud.sqlite3 in the user's data
    // folder ($XDG_DATA_HOME, else ~/.local/share); "" when there is no home to put it in.
    static std::string DefaultDatabaseFile();
};

struct ServerOptionsParse {
    ServerOptions options;
    std::string error;  // empty when the command line is fine
};

}  // namespace server
