// The analytics event service: the game logs named events, without parameters.
#pragma once

#include <string_view>

namespace services {

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void SendEvent(std::string_view name) = 0;
};

}  // namespace services
