// Builds the confirm popup "_confirmPopup": a text handed to it and one OK button that closes it.
#pragma once

namespace engine {
class Runtime;
}

class Popups;

void BuildConfirmPopup(engine::Runtime& runtime, Popups& popups);
