// Builds the tap screen under the UI root: the gold, gold-per-tap, gold-per-second and asset-earnings
// read-outs, the floating tap amount, the fever gauge with its lights and decoration, and the tap handler.
#pragma once

namespace engine {
class Runtime;
}

void BuildPlayUi(engine::Runtime& runtime);
