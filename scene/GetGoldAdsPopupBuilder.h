// Builds the gold-for-advertisement popup under the popup layer and hands it to the popup opener.
#pragma once

namespace engine {
class Runtime;
}

class Popups;

void BuildGetGoldAdsPopup(engine::Runtime& runtime, Popups& popups);
