/*
 * Counts the kept lines containing a text; one that holds it twice counts once.
 */
#include "platform/headless/LogRecorder.h"

#include <algorithm>

namespace headless {

int LogRecorder::Count(std::string_view text) const {
    return static_cast<int>(std::count_if(Lines().begin(), Lines().end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    }));
}

}  // namespace headless
