// Builds the rating request under the popup layer and hands it to the popup opener.
#pragma once

namespace engine {
class Runtime;
}

class Popups;

void BuildRatingPopup(engine::Runtime& runtime, Popups& popups);
