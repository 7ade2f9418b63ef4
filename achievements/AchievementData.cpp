/*
 * Rebuilds the achievement ladders from stored progress, tests a ladder's current step against the
 * game state and pays for claims. A claim goes through CurrentStepClear, which asks CanClaim, pays
 * through AddReward, advances the item and flushes the preferences. Holdings are read live from
 * Save, while the advertisement ladder relies on the counter kept in its own item. Load must run
 * before Item, which indexes the vector without a bounds check.
 */
#include "achievements/AchievementData.h"

#include <limits>

#include "core/GameServices.h"
#include "core/Save.h"
#include "core/SaveKey.h"
#include "data/AssetKinds.h"
#include "platform/store/Preferences.h"

namespace {
// A chain store counts as opened once its till holds at least this much.
constexpr double CHAIN_STORE_OPENED_TILL = 10.0;
}  // namespace

// Items are appended in enumerator order, so an item's position equals its condition's number;
// Item relies on that. Loading again replaces the items, which ends references taken from Item or
// Items before.
void AchievementData::Load() {
    _itemDatas.clear();
    for (int i = 0; i < ToInt(eAchievementConditionType::Max); ++i) {
        const auto type = static_cast<eAchievementConditionType>(i);
        std::vector<int> targets = AchievementItemData::ConditionArrayOf(type);
        // The advertisement ladder repeats on its one step, which is never counted as claimed.
        const int stepMax = type == eAchievementConditionType::Ads ? 0 : static_cast<int>(targets.size());
        // The upper bound is the number of targets, not the last index: on a ladder of five, a
        // stored 5 means that every step is claimed.
        const int step =
            GameServices::ReadIntInRange(SaveKey::Indexed(SaveKey::AchievementGetRewardStep, i), 0, stepMax);
        const int value = GameServices::ReadIntInRange(SaveKey::Indexed(SaveKey::AchievementValueCount, i), 0,
                                                       std::numeric_limits<int>::max());
        _itemDatas.emplace_back(type, std::move(targets), step, value);
    }
}

// Writes the claimed steps alone; the items store their progress values themselves whenever those
// change.
void AchievementData::DataSave() const {
    for (const auto& item : _itemDatas) {
        item.SaveStep();
    }
}

// Tests the step given by CurrentStep, so a finished ladder is still judged by its last target and
// may return true. CanClaim adds the check that a step remains.
bool AchievementData::GetCheckClear(const AchievementItemData& data) const {
    const Save* save = Save::Instance();
    if (save == nullptr) {
        return false;
    }
    const AssetData& assets = save->GetAssetData();
    const int target = data.ConditionValue();
    const int step = data.CurrentStep();
    switch (data.ConditionType()) {
        case eAchievementConditionType::SantaLv:
            return save->SantaLevel >= target;
        case eAchievementConditionType::AlbaTotalLv:
            return assets.AlbaTotalLevel() >= target;
        case eAchievementConditionType::MakeGiftTotalLv:
            return assets.MakeGiftTotalLevel() >= target;
        case eAchievementConditionType::KeepGiftTotalLv:
            return assets.KeepGiftTotalLevel() >= target;
        case eAchievementConditionType::HaveMana:
            return save->Mana() >= target;
        case eAchievementConditionType::HaveGoldenMana:
            return save->GoldenMana() >= target;
        case eAchievementConditionType::EmployAlba:
            // Here the step is also the worker's index: step 3 asks whether worker 3 has reached
            // the target level. The bound is tested first to keep Alba within range.
            return step < AlbaConfig::ALBA_CNT && assets.Alba(step).Level() >= target;
        // Ever bought, not owned now: a sale keeps the first-purchase flag.
        case eAchievementConditionType::PurchaseDeer:
        case eAchievementConditionType::PurchaseTreeDeco:
        case eAchievementConditionType::PurchaseInterior:
        case eAchievementConditionType::PurchaseHappiness:
        case eAchievementConditionType::PurchaseFactory:
            // The step picks the item and the target is not consulted, so these ladders go through
            // the items in index order.
            return assets.HasEverPurchased(AssetKinds::OfAchievement(data.ConditionType())->type, step);
        case eAchievementConditionType::PurchaseChainStore:
            return assets.GetAssetEarnedPrice(eAssetType::ChainStore, step) >= CHAIN_STORE_OPENED_TILL;
        case eAchievementConditionType::Ads:
            return data.ValueCount() >= target;
        case eAchievementConditionType::Max:
            break;
    }
    return false;
}

bool AchievementData::CanClaim(const AchievementItemData& data) const {
    // A ladder of five stops at 5 < 5. The advertisement ladder stays at step 0 of 1, so its
    // counter alone decides.
    return data.GetRewardStep() < data.MaxStep() && GetCheckClear(data);
}

void AchievementData::AddReward(const AchievementItemData& data) const {
    Save* save = Save::Instance();
    if (save == nullptr) {
        return;
    }
    // Must be worked out before the step advances: with five targets, the claim made at step 4 is
    // the last one. The advertisement ladder would match on every claim (1 == 0 + 1), hence its
    // exclusion below.
    const bool lastStep = data.MaxStep() == data.GetRewardStep() + 1;
    if (data.ConditionType() != eAchievementConditionType::Ads && lastStep) {
        save->AddGoldenMana(1);
    } else {
        save->AddMana(1);
    }
}

void AchievementData::CurrentStepClear(AchievementItemData& data) {
    if (!CanClaim(data)) {
        return;
    }
    // Paid before ClearStep, because AddReward reads the step still being claimed to choose
    // between mana and golden mana.
    AddReward(data);
    data.ClearStep();
    GameServices::Prefs().Flush();
}
