// Builds the chain-store popup "_chainStorePopup": a row per chain store with its pictures, its price or
// its till and their buttons, the total of the tills and the collect-all button.
#pragma once

namespace engine {
class Runtime;
}
class Popups;

void BuildChainStorePopup(engine::Runtime& runtime, Popups& popups);
