// Keeps the latest lines of the developer log (see RecentWindow), so tests can ask what the game wrote.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/RecentWindow.h"

namespace headless {

class LogRecorder {
public:
    void Record(std::string_view line) { _lines.Add(std::string(line)); }

    const std::vector<std::string>& Lines() const { return _lines.Items(); }
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    // Kept lines that contain `text`.
    int Count(std::string_view text) const;
    void Clear() { _lines.Clear(); }

private:
    RecentWindow<std::string> _lines;
};

}  // namespace headless
