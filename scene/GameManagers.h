// Creates the game's manager objects in the order start-up needs: the game state and the clock register
// before the game manager runs its start-up sequence, which therefore comes last.
#pragma once

namespace engine {
class Runtime;
}

// The game state, the clock with the game-start order handed to it, and the asset earning.
void BuildStateManagers(engine::Runtime& runtime);
// The game manager, whose creation runs the start-up: every other manager must exist by then.
void BuildGameManager(engine::Runtime& runtime);
// Both, for a game without screens (tests, tools).
void BuildGameManagers(engine::Runtime& runtime);
