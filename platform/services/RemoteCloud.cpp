/*
 * Exchanges the player's ID token for a server session and sends that session with each read and
 * write. SignInWithIdToken decides whether the player's secret goes along, SendSignIn posts the
 * request and may repeat it once, and AcceptSession stores the uid and session that DataRequest
 * builds on. A 401 to a read or write clears both, so CurrentUid is empty until another sign-in.
 * The answer handlers capture this object, so the destructor stops the client first.
 */
#include "platform/services/RemoteCloud.h"

#include <nlohmann/json.hpp>

#include "platform/services/ProfileGamesPlatform.h"

namespace services {

namespace {

constexpr long OK = 200;
constexpr long NO_CONTENT = 204;
constexpr long UNAUTHORIZED = 401;
constexpr long NOT_FOUND = 404;

// A connection error has no status to report, so the client's own text is used. Otherwise a string
// under "error" in the body is appended: status 500 with the message "full" gives "status 500:
// full", and a body that is not JSON gives just "status 500".
std::string Describe(const net::HttpResponse& response) {
    if (response.outcome == net::eHttpOutcome::ConnectionError) {
        return response.error;
    }
    const auto body = nlohmann::json::parse(response.body, nullptr, false);
    const std::string message = body.is_object() && body.contains("error") && body["error"].is_string()
                                    ? body["error"].get<std::string>()
                                    : "";
    return "status " + std::to_string(response.status) + (message.empty() ? "" : ": " + message);
}

bool Answered(const net::HttpResponse& response, long status) {
    return response.outcome == net::eHttpOutcome::Response && response.status == status;
}

}  // namespace

RemoteCloud::RemoteCloud(std::string serverUrl, ProfileGamesPlatform& platform,
                         engine::MainThreadQueue& queue, net::HttpTimeouts timeouts)
    : _url(std::move(serverUrl)),
      _platform(platform),
      _client(std::make_unique<net::HttpClient>(queue, timeouts)) {
    // Trailing slashes go because the request paths bring their own, and because this text is also
    // the key in the profile's list of registered servers: with and without a slash must be the
    // same entry.
    while (!_url.empty() && _url.back() == '/') {
        _url.pop_back();
    }
}

RemoteCloud::~RemoteCloud() {
    Stop();
}

void RemoteCloud::Stop() {
    _client->Shutdown();
}

void RemoteCloud::SignInWithIdToken(std::string idToken, std::function<void(bool)> done) {
    const PlayerProfile* profile = _platform.Profile();
    const bool withKey = profile != nullptr && !profile->IsRegistered(_url);
    SendSignIn(std::move(idToken), withKey, std::move(done));
}

void RemoteCloud::SendSignIn(std::string idToken, bool withKey, std::function<void(bool)> done) {
    const PlayerProfile* profile = _platform.Profile();
    nlohmann::json body{{"idToken", idToken}};
    if (withKey && profile != nullptr) {
        body["playerKey"] = profile->Secret();
    }
    net::HttpRequest request;
    request.method = "POST";
    request.url = _url + std::string(SIGN_IN_PATH);
    request.headers = {{"Content-Type", "application/json"}};
    request.body = body.dump();
    _client->Send(std::move(request),
                  [this, idToken, withKey, done = std::move(done)](const net::HttpResponse& r) {
                      // A 401 without the secret leads to one more try with it. That try has
                      // withKey set, so a second 401 falls through and reports failure. Returning
                      // here leaves `done` to the second answer, so it runs once.
                      if (!withKey && Answered(r, UNAUTHORIZED)) {
                          SendSignIn(idToken, true, done);
                          return;
                      }
                      const bool signedIn = AcceptSession(r);
                      // The server is marked only after it accepted a sign-in that carried the
                      // secret; marking it earlier would hold the secret back from a server that
                      // never stored it.
                      if (signedIn && withKey) {
                          std::string error;
                          _platform.Profile()->MarkRegistered(_url, error);
                      }
                      if (done) {
                          done(signedIn);
                      }
                  });
}

bool RemoteCloud::AcceptSession(const net::HttpResponse& response) {
    if (!Answered(response, OK)) {
        return false;
    }
    const auto body = nlohmann::json::parse(response.body, nullptr, false);
    // Both fields must be strings before either is stored, so a malformed answer leaves the
    // earlier uid and session as they were.
    if (!body.is_object() || !body.value("uid", nlohmann::json()).is_string() ||
        !body.value("sessionToken", nlohmann::json()).is_string()) {
        return false;
    }
    _uid = body["uid"].get<std::string>();
    _session = body["sessionToken"].get<std::string>();
    return !_uid.empty() && !_session.empty();
}

net::HttpRequest RemoteCloud::DataRequest(std::string method, const std::string& path) const {
    net::HttpRequest request;
    request.method = std::move(method);
    // The slash is added here, so paths are given without a leading one.
    request.url = _url + "/" + path;
    request.headers = {{"Authorization", "Bearer " + _session}};
    return request;
}

void RemoteCloud::ForgetSessionOn(const net::HttpResponse& response) {
    // Only a 401 drops the session; a lost connection or a server error keeps it for the next
    // request.
    if (Answered(response, UNAUTHORIZED)) {
        _uid.clear();
        _session.clear();
    }
}

void RemoteCloud::Read(std::string path, std::function<void(const CloudReadResult&)> done) {
    _client->Send(DataRequest("GET", path),
                  [this, done = std::move(done)](const net::HttpResponse& response) {
                      CloudReadResult read;
                      // A 404 is a proper answer, meaning nothing is stored at the path, and
                      // callers can tell it from a failure, which fills `error` instead.
                      if (Answered(response, OK)) {
                          read.result = eCloudRead::Value;
                          read.json = response.body;
                      } else if (Answered(response, NOT_FOUND)) {
                          read.result = eCloudRead::NoValue;
                      } else {
                          read.error = Describe(response);
                          ForgetSessionOn(response);
                      }
                      if (done) {
                          done(read);
                      }
                  });
}

void RemoteCloud::Write(std::string path, std::string json, std::function<void(bool)> done) {
    net::HttpRequest request = DataRequest("PUT", path);
    request.headers.push_back({"Content-Type", "application/json"});
    request.body = std::move(json);
    _client->Send(std::move(request), [this, done = std::move(done)](const net::HttpResponse& response) {
        // Success with or without a body counts as written.
        const bool written = Answered(response, NO_CONTENT) || Answered(response, OK);
        if (!written) {
            ForgetSessionOn(response);
        }
        if (done) {
            done(written);
        }
    });
}

}  // namespace services
