// The player's two cloud values, GET and PUT /User/<uid>/GameData and /User/<uid>/SaveTime, each asked
// with the session token of that same uid. A record must pass the game's own record check and a save
// time must be a stored time text before anything is written.
#pragma once

#include <optional>
#include <string>

#include "tools/server/CloudStore.h"
#include "tools/server/RouteGroup.h"
#include "tools/server/SessionTokens.h"
#include "tools/server/TimeRoutes.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace server {

class CloudSaveRoutes final : public RouteGroup {
public:
    // Matched against the decoded path; the raw one is checked again in the handler.
    static constexpr const char* PATTERN = R"(/User/([^/]+)/(GameData|SaveTime))";

    CloudSaveRoutes(CloudStore& store, const SessionTokens& sessions, TimeRoutes::Clock clock);
    void Register(httplib::Server& http) override;

private:
    // The path's value when the request may use it; otherwise answers and gives nothing.
    std::optional<eCloudPath> Allowed(const httplib::Request& request, httplib::Response& response,
                                      std::string& uid) const;
    void Get(const std::string& uid, eCloudPath path, httplib::Response& response);
    void Put(const std::string& uid, eCloudPath path, const std::string& body, httplib::Response& response);

    CloudStore& _store;
    const SessionTokens& _sessions;
    TimeRoutes::Clock _clock;
};

}  // namespace server
