// Builds the message board "_messageBoard": the short notice near the top of the screen, which never
// blocks the game under it.
#pragma once

namespace engine {
class Runtime;
}

class Popups;

void BuildMessageBoard(engine::Runtime& runtime, Popups& popups);
