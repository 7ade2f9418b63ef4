// Builds the blind message "_blindMessage": a cover with a text over the whole screen while a long
// operation runs (the cloud save).
#pragma once

namespace engine {
class Runtime;
}

class Popups;

void BuildBlindMessage(engine::Runtime& runtime, Popups& popups);
