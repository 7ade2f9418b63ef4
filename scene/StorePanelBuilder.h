// Builds the store panel, with its cross-promotion banner, under the popup layer and hands it to the popup
// opener.
#pragma once

namespace engine {
class Runtime;
}

class Popups;

void BuildStorePanel(engine::Runtime& runtime, Popups& popups);
