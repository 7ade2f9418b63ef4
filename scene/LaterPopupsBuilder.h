// Builds the popups whose screens come later as empty panels with a close button, so that every path
// that opens one already finds it. A screen that arrives replaces its line with a builder of its own.
#pragma once

namespace engine {
class Runtime;
}

class Popups;

void BuildLaterPopups(engine::Runtime& runtime, Popups& popups);
