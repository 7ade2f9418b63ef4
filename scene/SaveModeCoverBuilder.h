// Builds the power-saving cover "_saveModePopup": a nearly black screen with a hint; a tap anywhere
// takes it away again.
#pragma once

namespace engine {
class Runtime;
}

class Popups;

void BuildSaveModeCover(engine::Runtime& runtime, Popups& popups);
