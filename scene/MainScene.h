// The game's one scene, "Main": the managers, the world, the screen-space UI with its tap screen and main
// menu, and the settings; the game manager last, since its creation runs the start-up.
#pragma once

namespace engine {
class Runtime;
}

class MainScene {
public:
    static constexpr const char* NAME = "Main";

    static void Build(engine::Runtime& runtime);
};
