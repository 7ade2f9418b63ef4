// The developer log: plain lines for the people who build and test the game; nothing depends on it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DevLog {
public:
    using Sink = std::function<void(std::string_view line)>;

    void Write(std::string_view line);
    void Error(std::string_view line);
    // Every sink receives every line from now on; hosts add stderr, recorders or files.
    void AddSink(Sink sink) { _sinks.push_back(std::move(sink)); }

private:
    std::vector<Sink> _sinks;
};

}  // namespace engine
