// Builds the screen-space UI root "UI" with its popups and read-outs, and the presentation managers
// (sprites, sound, particles, spawned objects, popup stack).
#pragma once

namespace engine {
class Runtime;
}

void BuildUiRoot(engine::Runtime& runtime);
