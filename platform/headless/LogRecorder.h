// Keeps every line of the developer log, so tests can ask what the game wrote.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace headless {

class LogRecorder {
public:
    void Record(std::string_view line) { _lines.emplace_back(line); }

    const std::vector<std::string>& Lines() const { return _lines; }
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    // Lines that contain `text`.
    int Count(std::string_view text) const;
    void Clear() { _lines.clear(); }

private:
    std::vector<std::string> _lines;
};

}  // namespace headless
