#include "tools/server/CloudSaveRoutes.h"

#include <httplib.h>

#include <iostream>
#include <nlohmann/json.hpp>
#include <utility>

#include "cloud/CloudRecordCheck.h"
#include "tools/server/CloudHttp.h"
#include "tools/server/Hmac.h"
#include "tools/server/IdToken.h"

namespace server {

namespace {

constexpr int OK = 200;
constexpr int NO_CONTENT = 204;
constexpr int UNAUTHORIZED = 401;
constexpr int FORBIDDEN = 403;
constexpr int NOT_FOUND = 404;
constexpr int UNPROCESSABLE = 422;
constexpr int UNAVAILABLE = 503;
constexpr std::string_view BEARER = "Bearer ";

// Empty when the text is a JSON string holding a stored time; otherwise what is wrong.
std::string CheckSaveTime(const std::string& body) {
    const nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
    if (!json.is_string()) {
        return "the save time must be a JSON string";
    }
    if (!IsCloudTimeText(json.get<std::string>())) {
        return "the save time must be \"yyyy/MM/dd HH:mm:ss\"";
    }
    return "";
}

// Runs a database step; a database failure is logged and answered with 503, nothing half done.
template <typename Step>
void Guarded(httplib::Response& response, Step&& step) {
    try {
        step();
    } catch (const CloudStoreError& failure) {
        std::cerr << "jingleworks-server: " << failure.what() << std::endl;
        ReplyError(response, UNAVAILABLE, "the cloud database is unavailable; try again later");
    }
}

}  // namespace

CloudSaveRoutes::CloudSaveRoutes(CloudStore& store, const SessionTokens& sessions, TimeRoutes::Clock clock)
    : _store(store), _sessions(sessions), _clock(std::move(clock)) {}

void CloudSaveRoutes::Register(httplib::Server& http) {
    http.Get(PATTERN, [this](const httplib::Request& request, httplib::Response& response) {
        std::string uid;
        if (const std::optional<eCloudPath> path = Allowed(request, response, uid)) {
            Guarded(response, [&] { Get(uid, *path, response); });
        }
    });
    http.Put(PATTERN, [this](const httplib::Request& request, httplib::Response& response,
                             const httplib::ContentReader& reader) {
        std::string uid;
        const std::optional<eCloudPath> path = Allowed(request, response, uid);
        if (!path) {
            DrainBody(request, reader);
            return;
        }
        std::string body;
        if (ReadBody(request, reader, response, body)) {
            Guarded(response, [&] { Put(uid, *path, body, response); });
        }
    });
}

std::optional<eCloudPath> CloudSaveRoutes::Allowed(const httplib::Request& request,
                                                   httplib::Response& response, std::string& uid) const {
    uid = request.matches[1];
    // The decoded path matched; the raw one must be the same text, so "%2F", "%2E" and a query never
    // reach a value, and a uid is a player id and nothing else.
    if (request.target != request.path || !IsLowerHex(uid, IdToken::PLAYER_ID_HEX)) {
        ReplyError(response, NOT_FOUND, "no such path");
        return std::nullopt;
    }
    const std::string authorization = request.get_header_value("Authorization");
    if (!authorization.starts_with(BEARER)) {
        response.set_header("WWW-Authenticate", "Bearer");
        ReplyError(response, UNAUTHORIZED, "no session token; sign in first");
        return std::nullopt;
    }
    const std::optional<std::string> signedIn =
        _sessions.Verify(std::string_view(authorization).substr(BEARER.size()), UnixSeconds(_clock()));
    if (!signedIn) {
        response.set_header("WWW-Authenticate", "Bearer");
        ReplyError(response, UNAUTHORIZED, "the session token is not valid or has expired; sign in again");
        return std::nullopt;
    }
    if (*signedIn != uid) {
        ReplyError(response, FORBIDDEN, "this save belongs to another player");
        return std::nullopt;
    }
    return request.matches[2] == "GameData" ? eCloudPath::GameData : eCloudPath::SaveTime;
}

void CloudSaveRoutes::Get(const std::string& uid, eCloudPath path, httplib::Response& response) {
    const std::optional<std::string> value = _store.Read(uid, path);
    if (!value) {
        ReplyError(response, NOT_FOUND,
                   path == eCloudPath::GameData ? "no record uploaded yet" : "no save time yet");
        return;
    }
    response.status = OK;
    response.set_header("Cache-Control", "no-store");
    response.set_content(*value, "application/json");
}

void CloudSaveRoutes::Put(const std::string& uid, eCloudPath path, const std::string& body,
                          httplib::Response& response) {
    const std::string problem = path == eCloudPath::GameData ? CheckCloudRecord(body) : CheckSaveTime(body);
    if (!problem.empty()) {
        ReplyError(response, UNPROCESSABLE, problem);
        return;
    }
    _store.Write(uid, path, body, UnixSeconds(_clock()));
    response.status = NO_CONTENT;
}

}  // namespace server
