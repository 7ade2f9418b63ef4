// Builds the offline-reward popup under the popup layer, with its own dimmer since it lives outside the
// popup stack, and hands it to the popup opener.
#pragma once

namespace engine {
class Runtime;
}

class Popups;

void BuildNonConnectRewardPopup(engine::Runtime& runtime, Popups& popups);
