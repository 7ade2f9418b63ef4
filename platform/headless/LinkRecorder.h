// The headless link opener: records the links the game asks to open instead of opening them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/services/LinkOpener.h"

namespace headless {

class LinkRecorder final : public services::LinkOpener {
public:
    void Open(std::string_view url) override { _opened.emplace_back(url); }

    const std::vector<std::string>& Opened() const { return _opened; }
    void Clear() { _opened.clear(); }

private:
    std::vector<std::string> _opened;
};

}  // namespace headless
