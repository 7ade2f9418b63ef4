/*
 * Reads the model into one JSON object without changing it. DumpGameState takes the currencies and
 * totals straight from Save and leaves the workers, assets and achievements to a helper each. The
 * ordered JSON type keeps keys as inserted, so dumps of two runs can be compared line by line.
 */
#include "app/GameStateDump.h"

#include "core/Save.h"
#include "data/AssetKinds.h"
#include "economy/AssetManager.h"
#include "time/TimeManager.h"

namespace {

nlohmann::ordered_json DumpWorker(const AlbaData& alba) {
    // A braced list whose entries are all pairs starting with a string becomes a JSON object, not
    // an array; a bare value added here would turn the whole result into an array.
    return {{"index", alba.Index()},
            {"level", alba.Level()},
            {"makeGiftLevel", alba.MakeGiftLevel()},
            {"keepGiftLevel", alba.KeepGiftLevel()},
            {"madeGiftCnt", alba.MadeGiftCnt()},
            {"collectableGiftCnt", alba.CollectableGiftCnt()},
            {"albaTick", alba.AlbaTick()},
            {"levelUpCost", alba.LevelUpCost()},
            {"timeToMakeGift", alba.TimeToMakeGift(0)}};
}

nlohmann::ordered_json DumpAssets(const AssetData& assets) {
    // Starts as an explicit object, since a default JSON value is null.
    nlohmann::ordered_json kinds = nlohmann::ordered_json::object();
    for (const AssetKind& kind : AssetKinds::Assets()) {
        const eAssetType type = kind.type;
        nlohmann::ordered_json items = nlohmann::ordered_json::array();
        // Items that are not owned are listed too, so an item's position in the array is its
        // index.
        for (int i = 0; i < kind.count; ++i) {
            items.push_back({{"value", assets.GetAssetEarnedPrice(type, i)},
                             {"buff", assets.GetAssetGiftBuff(type, i)},
                             {"owned", assets.IsAssetPurchased(type, i)}});
        }
        // Without an asset manager the holdings are still dumped, and "earning" reads false.
        const AssetManager* manager = AssetManager::Instance();
        kinds[std::string(kind.name)] = {{"earning", manager != nullptr && manager->IsEarning(type)},
                                         {"items", items}};
    }
    return kinds;
}

nlohmann::ordered_json DumpAchievements(const AchievementData& data) {
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const auto& item : data.Items()) {
        // The condition is written as its enum number, so reordering that enum changes the dump.
        items.push_back({{"condition", ToInt(item.ConditionType())},
                         {"step", item.GetRewardStep()},
                         {"value", item.ValueCount()},
                         {"claimable", data.CanClaim(item)}});
    }
    return items;
}

}  // namespace

// Gives JSON null, not an empty object, when no Save exists, which tells a game that has not been
// loaded from one with nothing in it.
nlohmann::ordered_json DumpGameState() {
    const Save* save = Save::Instance();
    if (save == nullptr) {
        return nullptr;
    }
    const AssetData& assets = save->GetAssetData();
    nlohmann::ordered_json workers = nlohmann::ordered_json::array();
    for (const auto& alba : assets.AlbaDatas()) {
        workers.push_back(DumpWorker(alba));
    }
    const TimeManager* time = TimeManager::Instance();
    // False both when the time manager is missing and when the game has not started yet.
    return {{"started", time != nullptr && time->GameStarted()},
            {"teddy", save->Teddy()},
            {"mana", save->Mana()},
            {"goldenMana", save->GoldenMana()},
            {"santaLevel", save->SantaLevel},
            {"santaClick", save->SantaClick()},
            {"santaCost", save->SantaCost()},
            {"gpc", save->GPC()},
            {"gpcWithBuff", save->GPCwithBuff()},
            {"gps", save->GPS()},
            {"sawAdCnt", save->sawAdCnt},
            {"savePaused", save->IsSavePaused()},
            {"totalGiftBuff", assets.TotalGiftBuff()},
            {"totalEarnedPrice", assets.TotalEarnedPrice()},
            {"totalMadeGiftCnt", assets.GetTotalMadeGiftCnt()},
            {"workers", workers},
            {"assets", DumpAssets(assets)},
            {"achievements", DumpAchievements(save->GetAchievementData())}};
}
