// Builds the confirm-before-advertisement popup under the popup layer and hands it to the popup opener.
#pragma once

namespace engine {
class Runtime;
}

class Popups;

void BuildAdsCheckPopup(engine::Runtime& runtime, Popups& popups);
