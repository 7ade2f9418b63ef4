/*
 * Builds event names from fixed prefixes and enumerator names and hands them to the analytics
 * service.
 */
#include "ads/EventAnalytics.h"

#include <array>

#include "core/GameServices.h"
#include "data/AssetKinds.h"
#include "platform/services/Analytics.h"

namespace {
// Indexed by the number of eAdType, so the order must follow the enumeration; an entry out of
// place would report advertisements under the wrong name.
constexpr std::array<std::string_view, 13> AD_TYPE_NAMES{
    "None",         "OpenAd",      "AutoClick",      "Mana_1",   "Mana_Random",      "Nonconnectedx3",
    "TreasureDeer", "GoldBooster", "TakeFoodToDeer", "AutoSell", "GiftPriceBooster", "MakeGiftTimeBooster",
    "GetGoldAds"};
}  // namespace

void EventAnalytics::SendEvent(std::string_view str) {
    GameServices::Analytics().SendEvent(str);
}

std::string_view EventAnalytics::AdTypeName(eAdType type) {
    const int index = ToInt(type);
    return index >= 0 && index < static_cast<int>(AD_TYPE_NAMES.size())
               ? AD_TYPE_NAMES[static_cast<size_t>(index)]
               : "Unknown";
}

std::string EventAnalytics::AdsEvent(eAdType type) {
    return std::string(ADS_PREFIX) + std::string(AdTypeName(type));
}

// A kind that is not found still yields an event: with index 2 it is "Asset_Purchase_Unknown_2".
std::string EventAnalytics::AssetPurchaseEvent(eAssetType type, int index) {
    const AssetKind* kind = AssetKinds::Find(type);
    const std::string_view name = kind != nullptr ? kind->name : "Unknown";
    return std::string(ASSET_PURCHASE_PREFIX) + std::string(name) + "_" + std::to_string(index);
}
