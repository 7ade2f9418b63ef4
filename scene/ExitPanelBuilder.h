// Builds the exit panel "_exitPanel": the quit question with its cloud, quit and close buttons.
#pragma once

namespace engine {
class Runtime;
}

class Popups;

void BuildExitPanel(engine::Runtime& runtime, Popups& popups);
