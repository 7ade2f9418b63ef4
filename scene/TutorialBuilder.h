// Builds the tutorial under the UI root: its controller, its six panels with their pointers, and the
// references to the controls they point at and hold back. Built after every screen it points at.
#pragma once

namespace engine {
class Runtime;
}

void BuildTutorial(engine::Runtime& runtime);
