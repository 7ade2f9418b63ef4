// The game's analytics events: named events without parameters, sent to the analytics service as they
// are, and the names of the three families the game sends.
#pragma once

#include <string>
#include <string_view>

#include "data/GameEnums.h"

class EventAnalytics {
public:
    EventAnalytics() = delete;

    static constexpr std::string_view TUTORIAL_CLEAR = "Tutorial_Clear_Android";
    static constexpr std::string_view ADS_PREFIX = "Ads_Android_";
    static constexpr std::string_view ASSET_PURCHASE_PREFIX = "Asset_Purchase_";

    static void SendEvent(std::string_view str);

    // The enumerator's name ("GetGoldAds"); "Unknown" for a number outside eAdType.
    static std::string_view AdTypeName(eAdType type);
    // "Ads_Android_" + the purpose's name: an advertisement starts to show.
    static std::string AdsEvent(eAdType type);
    // "Asset_Purchase_" + the kind's name + "_" + index: an item bought for the first time.
    static std::string AssetPurchaseEvent(eAssetType type, int index);
};
