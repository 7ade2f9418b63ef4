// A loopback port that takes connections and never answers: the server a time refresh must not wait for.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

class HangingPort {
public:
    HangingPort() : _fd(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        ::bind(_fd, reinterpret_cast<sockaddr*>(&address), length);
        ::listen(_fd, 64);
        ::getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &length);
        _hostUrl = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    }
    ~HangingPort() { ::close(_fd); }
    HangingPort(const HangingPort&) = delete;
    HangingPort& operator=(const HangingPort&) = delete;

    const std::string& HostUrl() const { return _hostUrl; }

private:
    int _fd;
    std::string _hostUrl;
};
