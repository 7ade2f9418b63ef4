// Builds the boosters: their countdown manager (fresh with every scene) and the quick menu on the right
// of the tap screen, with the three 15-minute boosters' buttons and the tap booster with its timer.
#pragma once

namespace engine {
class Runtime;
}

void BuildQuickMenu(engine::Runtime& runtime);
