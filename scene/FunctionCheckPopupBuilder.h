// Builds the function-check popup "_functionCheckPopup", which asks before premium currency is spent:
// a description handed to it, confirm and cancel.
#pragma once

namespace engine {
class Runtime;
}

class Popups;

void BuildFunctionCheckPopup(engine::Runtime& runtime, Popups& popups);
