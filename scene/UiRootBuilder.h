// Builds the screen-space UI root "UI" with its read-outs, the popup layer (each popup by its own builder)
// and the loading cover, and the presentation managers (sprites, sound, particles, spawned objects, popup
// stack).
#pragma once

namespace engine {
class Runtime;
}

void BuildUiRoot(engine::Runtime& runtime);
