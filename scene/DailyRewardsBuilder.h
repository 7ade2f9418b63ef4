// Builds the daily rewards' controls: the daily-mana popup under the popup layer, the daily-mana button
// with its rest countdown on the tap screen, and the attendance button in the store.
#pragma once

namespace engine {
class Runtime;
}

class Popups;

void BuildGetManaPopup(engine::Runtime& runtime, Popups& popups);
// After the UI root, its popups and the store: the buttons bind the popups built there.
void BuildDailyButtons(engine::Runtime& runtime);
