// Creates the game's manager objects in the order start-up needs: the game state and the clock register
// before the game manager runs its start-up sequence.
#pragma once

namespace engine {
class Runtime;
}

void BuildGameManagers(engine::Runtime& runtime);
