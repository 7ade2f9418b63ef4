// Builds the buff board (the gold-per-tap summary over one row per worker bonus) and the message that
// opens when a worker reaches the tap-bonus milestone.
#pragma once

namespace engine {
class Runtime;
}

class Popups;

void BuildBuffBoard(engine::Runtime& runtime, Popups& popups);
void BuildAlba20Msg(engine::Runtime& runtime, Popups& popups);
