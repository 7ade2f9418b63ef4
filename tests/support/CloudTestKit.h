// What the cloud-save server tests share: a database of their own on SQLite or on the throw-away
// PostgreSQL cluster, players with ID tokens made the way the game makes them, valid records, a clock the
// test sets, and a client for the routes.
#pragma once

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <pqxx/pqxx>
#include <random>
#include <stdexcept>
#include <string>

#include "cloud/CloudSaveData.h"
#include "cloud_record/CloudRecordFixture.h"
#include "tools/server/Hmac.h"
#include "tools/server/TimeRoutes.h"

namespace cloudtest {

enum class eDatabase { Sqlite, Postgres };

inline std::string NameOf(eDatabase kind) {
    return kind == eDatabase::Sqlite ? "Sqlite" : "Postgres";
}

// The throw-away cluster: the one the test command started, or the one the CTest fixture started.
inline std::string PostgresClusterUrl() {
    if (const char* url = std::getenv("JW_TEST_POSTGRES_URL"); url != nullptr && *url != '\0') {
        return url;
    }
    std::ifstream file(std::string(JW_POSTGRES_STATE) + "/url");
    std::string url;
    std::getline(file, url);
    if (url.empty()) {
        throw std::runtime_error("no PostgreSQL test cluster: run through ctest or scripts/test.sh");
    }
    return url;
}

inline std::string RandomName(const char* prefix) {
    return prefix + server::RandomHex(8);
}

// A database for one test, removed after it: a SQLite file in a folder of its own, or a new database in
// the cluster.
class TestDatabase {
public:
    explicit TestDatabase(eDatabase kind) : _kind(kind) {
        if (kind == eDatabase::Sqlite) {
            _folder = std::filesystem::temp_directory_path() / RandomName("jw-cloud-");
            std::filesystem::create_directories(_folder);
            _address = "sqlite:" + (_folder / "cloud.sqlite3").string();
            return;
        }
        const std::string cluster = PostgresClusterUrl();
        _name = RandomName("jw_test_");
        pqxx::connection admin(cluster);
        pqxx::nontransaction(admin).exec("CREATE DATABASE " + _name);
        _address = cluster.substr(0, cluster.rfind('/') + 1) + _name;
    }
    ~TestDatabase() {
        try {
            if (_kind == eDatabase::Sqlite) {
                std::filesystem::remove_all(_folder);
            } else {
                pqxx::connection admin(PostgresClusterUrl());
                pqxx::nontransaction(admin).exec("DROP DATABASE IF EXISTS " + _name + " WITH (FORCE)");
            }
        } catch (const std::exception&) {
            // The cluster and the temporary folder go at the end of the run anyway.
        }
    }
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    const std::string& Address() const { return _address; }

private:
    eDatabase _kind;
    std::filesystem::path _folder;
    std::string _name;
    std::string _address;
};

// A player profile as the game keeps it: a random id and secret.
struct Player {
    std::string id = server::RandomHex(16);
    std::string secret = server::RandomHex(32);

    // playerId.expiry.hex(HMAC-SHA-256(secret, playerId.expiry)), signed with `key` (the secret unless a
    // test forges one).
    std::string IdToken(int64_t expiry, const std::string& key = "") const {
        const std::string message = id + "." + std::to_string(expiry);
        return message + "." + server::HmacSha256Hex(key.empty() ? secret : key, message);
    }
};

// A record the game's check accepts, told apart from others by `mark` (its Mana and its gold).
inline std::string Record(int mark) {
    CloudSaveData record = ValidCloudRecord();
    record.Teddy.text = std::to_string(mark) + ".5";
    record.Mana = mark;
    return record.ToJson();
}

// The server's clock, set by the test.
class TestClock {
public:
    static constexpr int64_t START = 1'798'000'000;  // late in 2026

    int64_t Now() const { return _now; }
    void Advance(int64_t seconds) { _now += seconds; }
    server::TimeRoutes::Clock Function() {
        return [this] { return std::chrono::system_clock::time_point(std::chrono::seconds(_now.load())); };
    }

private:
    std::atomic<int64_t> _now = START;
};

// The routes as the game asks them.
class CloudClient {
public:
    explicit CloudClient(int port) : _http("127.0.0.1", port) {
        _http.set_connection_timeout(std::chrono::seconds(10));
        _http.set_read_timeout(std::chrono::seconds(30));
        _http.set_keep_alive(true);
    }

    httplib::Result SignIn(const Player& player, int64_t expiry, bool withKey) {
        nlohmann::json body{{"idToken", player.IdToken(expiry)}};
        if (withKey) {
            body["playerKey"] = player.secret;
        }
        return _http.Post("/auth/signin", body.dump(), "application/json");
    }
    // The session token of a sign-in that must succeed; "" otherwise.
    std::string Session(const Player& player, int64_t now, bool withKey = true) {
        const httplib::Result result = SignIn(player, now + 600, withKey);
        if (!result || result->status != 200) {
            return "";
        }
        return nlohmann::json::parse(result->body).value("sessionToken", "");
    }
    httplib::Result Get(const std::string& path, const std::string& session) {
        return _http.Get(path.c_str(), Bearer(session));
    }
    httplib::Result Put(const std::string& path, const std::string& body, const std::string& session) {
        return _http.Put(path.c_str(), Bearer(session), body, "application/json");
    }

private:
    static httplib::Headers Bearer(const std::string& session) {
        return session.empty() ? httplib::Headers{}
                               : httplib::Headers{{"Authorization", "Bearer " + session}};
    }

    httplib::Client _http;
};

// Sends `bytes` on a new loopback connection and returns what comes back until the server answers whole
// or closes (bounded). With `hangUp`, closes right after sending, as a client killed mid-request would.
inline std::string RawExchange(int port, const std::string& bytes, bool hangUp = false) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    std::string answer;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size()) &&
        !hangUp) {
        char buffer[4096];
        pollfd reading{fd, POLLIN, 0};
        // One answer: the headers, then as many body bytes as Content-Length says.
        while (::poll(&reading, 1, 10000) == 1) {
            const ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
            if (n <= 0) {
                break;
            }
            answer.append(buffer, static_cast<size_t>(n));
            const size_t end = answer.find("\r\n\r\n");
            const size_t length = answer.find("Content-Length: ");
            if (end != std::string::npos && length != std::string::npos && length < end &&
                answer.size() >= end + 4 + std::stoul(answer.substr(length + 16))) {
                break;
            }
        }
    }
    ::close(fd);
    return answer;
}

inline std::string GameDataPath(const Player& player) {
    return "/User/" + player.id + "/GameData";
}
inline std::string SaveTimePath(const Player& player) {
    return "/User/" + player.id + "/SaveTime";
}

}  // namespace cloudtest
