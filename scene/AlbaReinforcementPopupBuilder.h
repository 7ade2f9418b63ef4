// Builds the worker popup: the worker's picture and name, the milestone stars, the three level-up rows,
// the hiring cover of a worker not yet hired, and the paging buttons.
#pragma once

namespace engine {
class Runtime;
}

class Popups;

void BuildAlbaReinforcementPopup(engine::Runtime& runtime, Popups& popups);
