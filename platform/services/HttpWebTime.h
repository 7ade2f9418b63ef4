// The desktop's trusted time: GET <webHostUrl>/timer.php through the HTTP client, and the answer's date
// header read as UTC. Only that header is used; the status and the body are not.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/net/HttpClient.h"
#include "platform/services/WebTime.h"

namespace engine {
class MainThreadQueue;
}

namespace services {

class HttpWebTime final : public WebTime {
public:
    static constexpr std::string_view TIME_PATH = "/timer.php";

    explicit HttpWebTime(std::string webHostUrl, net::HttpTimeouts timeouts = {});
    ~HttpWebTime() override;

    // The client needs the runtime's queue, which the host creates after this object: the service is made
    // before the host so that it outlives the game's teardown, started once the queue exists, and stopped
    // before the queue goes. Stopping abandons every request.
    void Start(engine::MainThreadQueue& queue);
    void Stop();

    // Throws std::logic_error before Start: asking before the host runs is a wiring mistake.
    RequestId RequestTime(Callback done) override;
    void Cancel(RequestId id) override;

    const std::string& Url() const { return _url; }
    static std::string TimeUrl(std::string_view webHostUrl);
    static WebTimeAnswer ToAnswer(const net::HttpResponse& response);

private:
    std::string _url;
    net::HttpTimeouts _timeouts;
    std::unique_ptr<net::HttpClient> _client;
    bool _stopped = false;
};

}  // namespace services
