/*
 * Reads the command line word by word into ServerOptions, starting from the defaults and stopping
 * at the first error. The options may be partly filled when an error is set, so a caller has to
 * look at the error before using them. The default database path is worked out separately from the
 * environment; Parse leaves db empty when no --db is given.
 */
#include "tools/server/ServerOptions.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>

namespace server {

namespace {

constexpr int MAX_PORT = 65535;

bool ReadPort(const std::string& text, int& port) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, port);
    // The whole text must be consumed, so \"80x\" is refused. A number such as 70000 is written to
    // port before the range check refuses it, so port counts only when this returns true.
    return ec == std::errc{} && ptr == end && !text.empty() && port >= 0 && port <= MAX_PORT;
}

}  // namespace

ServerOptionsParse ServerOptions::Parse(const std::vector<std::string>& args) {
    ServerOptionsParse parse;
    for (size_t i = 0; i < args.size() && parse.error.empty(); ++i) {
        std::string name = args[i];
        std::string value;
        bool hasValue = false;
        // Only the first equals sign splits the word, so a value may contain more of them:
        // --db=sqlite:a=b gives the value sqlite:a=b.
        if (const size_t equals = name.find('='); name.starts_with("--") && equals != std::string::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
            hasValue = true;
        }
        if (name == "--help" || name == "-h") {
            parse.options.help = true;
            continue;
        }
        if (name != "--port" && name != "--bind" && name != "--db") {
            parse.error = "unknown option '" + args[i] + "'";
            break;
        }
        if (!hasValue) {
            if (i + 1 >= args.size()) {
                parse.error = name + " needs a value";
                break;
            }
            // Moving i on here keeps the loop from reading the value as an option of its own.
            value = args[++i];
        }
        // A valid port is stored by ReadPort itself and then matches neither branch below.
        if (name == "--port" && !ReadPort(value, parse.options.port)) {
            parse.error =
                "--port must be a whole number from 0 to 65535 (0: any free port), not '" + value + "'";
        } else if (name == "--db") {
            parse.options.db = value;
            if (value.empty()) {
                parse.error = "--db needs sqlite:PATH or a postgresql:// address";
            }
        } else if (name == "--bind") {
            parse.options.bind = value;
            if (value.empty()) {
                parse.error = "--bind needs an address, for example 127.0.0.1 or 0.0.0.0";
            }
        }
    }
    return parse;
}

std::string ServerOptions::Usage() {
    // The defaults are spelled out in this text, so it has to change together with DEFAULT_BIND
    // and DEFAULT_PORT.
    return "usage: jingleworks-server [--bind ADDRESS] [--port N] [--db DATABASE]\n"
           "  --bind ADDRESS  the address to listen on (default 127.0.0.1; 0.0.0.0 for every interface)\n"
           "  --port N        the port (default 8780; 0 picks a free one)\n"
           "  --db DATABASE   where cloud saves are kept: sqlite:PATH, or postgresql://USER@HOST:PORT/NAME\n"
           "                  (default sqlite:$XDG_DATA_HOME/jingleworks-server/cloud.sqlite3, else under\n"
           "                  ~/.local/share)\n"
           "Serves GET /timer.php, whose Date header is the game's trusted time, and the cloud saves:\n"
           "POST /auth/signin, GET and PUT /User/<uid>/GameData and /User/<uid>/SaveTime. Stops on Ctrl+C\n"
           "or SIGTERM.\n";
}

std::string ServerOptions::DefaultDatabaseFile() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::filesystem::path folder;
    // A relative XDG_DATA_HOME is ignored in favour of HOME. With only HOME=/home/player set, the
    // result is /home/player/.local/share/jingleworks-server/cloud.sqlite3. The path is only put
    // together here; no folder is created.
    if (dataHome != nullptr && *dataHome == '/') {
        folder = dataHome;
    } else if (home != nullptr && *home != '\0') {
        folder = std::filesystem::path(home) / ".local" / "share";
    } else {
        return "";
    }
    return (folder / "jingleworks-server" / "cloud.sqlite3").string();
}

}  // namespace server
