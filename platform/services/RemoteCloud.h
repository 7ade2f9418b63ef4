// Cloud save on the game's cloud server: the profile's signed ID token exchanged for a session at
// POST /auth/signin, then the user's paths read and written over HTTP with that session. The requests run
// on the HTTP client's worker; every answer comes back on the main thread.
#pragma once

#include <memory>
#include <string>

#include "platform/net/HttpClient.h"
#include "platform/services/CloudAuth.h"
#include "platform/services/CloudDatabase.h"

namespace engine {
class MainThreadQueue;
}

namespace services {

class ProfileGamesPlatform;

class RemoteCloud final : public CloudAuth, public CloudDatabase {
public:
    static constexpr std::string_view SIGN_IN_PATH = "/auth/signin";

    RemoteCloud(std::string serverUrl, ProfileGamesPlatform& platform, engine::MainThreadQueue& queue,
                net::HttpTimeouts timeouts = {});
    ~RemoteCloud() override;
    RemoteCloud(const RemoteCloud&) = delete;
    RemoteCloud& operator=(const RemoteCloud&) = delete;

    void SignInWithIdToken(std::string idToken, std::function<void(bool)> done) override;
    std::string CurrentUid() const override { return _uid; }

    void Read(std::string path, std::function<void(const CloudReadResult&)> done) override;
    void Write(std::string path, std::string json, std::function<void(bool)> done) override;

    // Abandons every request; no answer runs afterwards.
    void Stop();

private:
    // The player's secret goes along only until this server has it, or when it says it does not know
    // the player (a server whose store was replaced).
    void SendSignIn(std::string idToken, bool withKey, std::function<void(bool)> done);
    bool AcceptSession(const net::HttpResponse& response);
    net::HttpRequest DataRequest(std::string method, const std::string& path) const;
    // A refused session is forgotten, so the next sign-in check signs in again.
    void ForgetSessionOn(const net::HttpResponse& response);

    std::string _url;
    ProfileGamesPlatform& _platform;
    std::unique_ptr<net::HttpClient> _client;
    std::string _uid;
    std::string _session;
};

}  // namespace services
