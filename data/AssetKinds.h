// The one table of asset kinds, workers first, in eAssetType order: what the holdings, the menu, the
// sprites, the achievements and the developer tools need to know of a kind, so each loops over rows.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "core/SaveKey.h"
#include "data/AlbaConfig.h"
#include "data/Config.h"
#include "data/GameEnums.h"

// How an owned item's value grows each second.
enum class eEarningRule {
    None,          // workers own no value
    Table,         // the kind's earnings table
    ShareOfPrice,  // a fixed share of the item's price (reindeer)
};

struct AssetKind {
    eAssetType type;
    // The enumerator's name, which is also the kind's term and the stem of its item terms ("Deer3").
    std::string_view name;
    int count;
    // What item i costs in the shop; empty for workers, whose hiring price is a worker constant.
    std::span<const double> prices;
    eEarningRule earning;
    std::span<const double> earnedPerSec;
    float earnedShareOfPrice;
    // Percent added to the gift-price buff per purchase and the cap it is clamped to; 0 for no buff.
    float giftBuffTick;
    float maxGiftBuff;
    bool sellable;
    // Stems of the stored-key families (the index follows); empty where the kind has no such family.
    std::string_view earnedPriceKey;
    std::string_view giftBuffKey;
    std::string_view havePurchasedKey;
    // Sprite stems (the index follows): the kind's icon in menus and shops, its figure in the world.
    std::string_view icon;
    std::string_view figure;
    // Index in Config::CONTENT_LOCK_OPEN_CONDITION_CNT, or NO_CONTENT_LOCK.
    int contentLock;
    // The achievement ladder whose step i asks for item i.
    eAchievementConditionType achievement;

    bool HasGiftBuff() const { return giftBuffTick > 0.0f; }
    // Index must name an existing item; the kind must have prices.
    double Price(int index) const;
    double EarnedPerSec(int index) const;
};

class AssetKinds {
public:
    AssetKinds() = delete;

    static constexpr int NO_CONTENT_LOCK = -1;
    static constexpr int KIND_CNT = ToInt(eAssetType::ChainStore) + 1;

    // The row of a kind; the type must be one of eAssetType's enumerators.
    static const AssetKind& Of(eAssetType type);
    // The row of a kind, or none for a number outside eAssetType.
    static const AssetKind* Find(eAssetType type);
    // By the kind's name ("TreeDeco"), or none.
    static const AssetKind* Named(std::string_view name);
    // The kind that content lock `lockIndex` opens, or none.
    static const AssetKind* OfContentLock(int lockIndex);
    // The kind whose items an achievement ladder asks for, or none.
    static const AssetKind* OfAchievement(eAchievementConditionType condition);
    static std::span<const AssetKind> All();
    // The kinds the player buys and that earn: every kind but the workers.
    static std::span<const AssetKind> Assets();
};
