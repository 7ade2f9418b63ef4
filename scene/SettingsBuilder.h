// Builds the settings: the option button on the main screen, the setting panel with its links window,
// the language popup, and the screen fitting (the resolution manager and the UI canvas's match).
#pragma once

namespace engine {
class Runtime;
}

// Needs the UI root "UI" with its popup layer; runs after BuildUiRoot.
void BuildSettings(engine::Runtime& runtime);
