// Builds the attendance popup under the popup layer: the seven days of the cycle with their rewards and
// claimed marks, and the claim button.
#pragma once

namespace engine {
class Runtime;
}

class Popups;

void BuildAttendancePopup(engine::Runtime& runtime, Popups& popups);
