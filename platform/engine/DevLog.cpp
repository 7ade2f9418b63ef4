/*
 * Hands each line to the sinks in the order added; Error prefixes it first.
 */
#include "platform/engine/DevLog.h"

#include <string>

namespace engine {

void DevLog::Write(std::string_view line) {
    for (const auto& sink : _sinks) {
        sink(line);
    }
}

void DevLog::Error(std::string_view line) {
    std::string text = "ERROR: ";
    text += line;
    Write(text);
}

}  // namespace engine
