// One family of the server's routes (the time endpoint, later the cloud-save API): each group adds its
// handlers to the server it is given.
#pragma once

namespace httplib {
class Server;
}

namespace server {

class RouteGroup {
public:
    virtual ~RouteGroup() = default;
    virtual void Register(httplib::Server& http) = 0;
};

}  // namespace server
