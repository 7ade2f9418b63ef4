// The buying, selling and worker levelling that the shop and worker screens offer, one operation each,
// so the screens and the developer commands take the same path: the gold test, the payment, the record
// in the holdings, the earning processes and the gift prices. What a screen shows afterwards is its own.
#pragma once

#include "data/GameEnums.h"

class Save;

enum class eTradeResult {
    NotEnoughGold,
    AlreadyOwned,  // a chain store is bought once; buying it again would throw its till away
    Bought,
    FirstPurchase,  // bought, and never bought before: the shop shows the item's story card
};

class Trade {
public:
    Trade() = delete;

    // Nothing happens unless the gold covers the price, nor for a chain store already open; chain stores
    // open with one second's till. The
    // type is an asset kind (not a worker) and the index one of its items.
    static eTradeResult BuyAsset(Save& save, eAssetType type, int index);
    // Selling what is not owned, or what cannot be sold, pays nothing.
    static void SellAsset(Save& save, eAssetType type, int index);
    // Also hires a worker (level 0 to 1). False, and nothing happens, when the gold is short.
    static bool LevelUpAlba(Save& save, int index);
};
