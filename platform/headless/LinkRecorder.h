// The headless link opener: records the links the game asks to open instead of opening them (the
// latest ones; see RecentWindow).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/RecentWindow.h"
#include "platform/services/LinkOpener.h"

namespace headless {

class LinkRecorder final : public services::LinkOpener {
public:
    void Open(std::string_view url) override { _opened.Add(std::string(url)); }

    const std::vector<std::string>& Opened() const { return _opened.Items(); }
    void Clear() { _opened.Clear(); }

private:
    RecentWindow<std::string> _opened;
};

}  // namespace headless
