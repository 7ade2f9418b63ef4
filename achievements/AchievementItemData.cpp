/*
 * Holds one ladder's targets and progress and writes changes to the preferences under keys made
 * from the condition's number. Ordinary ladders advance through the target array one step per
 * claim. The advertisement ladder stays on its single step and spends its counter instead. Callers
 * check that a claim is due before ClearStep and flush the preferences themselves.
 */
#include "achievements/AchievementItemData.h"

#include "core/GameServices.h"
#include "core/Saturating.h"
#include "core/SaveKey.h"
#include "platform/store/Preferences.h"

namespace {
// The advertisement ladder repeats: every ten watched advertisements make one claim.
constexpr int ADS_PER_CLAIM = 10;
}  // namespace

// The keys use the same number as the index AchievementData::Load reads with, so renumbering the
// conditions would attach stored progress to other ladders.
AchievementItemData::AchievementItemData(eAchievementConditionType conditionType,
                                         std::vector<int> conditionArray, int getRewardStep, int valueCount)
    : _conditionType(conditionType),
      _conditionArray(std::move(conditionArray)),
      _getRewardStep(getRewardStep),
      _valueCount(valueCount),
      _stepKey(SaveKey::Indexed(SaveKey::AchievementGetRewardStep, ToInt(conditionType))),
      _valueKey(SaveKey::Indexed(SaveKey::AchievementValueCount, ToInt(conditionType))) {}

// The length of the returned array becomes MaxStep, so adding or removing a target also changes
// which claim counts as the last.
std::vector<int> AchievementItemData::ConditionArrayOf(eAchievementConditionType type) {
    switch (type) {
        case eAchievementConditionType::SantaLv:
            return {200, 350, 500, 600, 900};
        case eAchievementConditionType::AlbaTotalLv:
        case eAchievementConditionType::KeepGiftTotalLv:
            return {50, 100, 250, 400, 800};
        case eAchievementConditionType::MakeGiftTotalLv:
            return {30, 70, 150, 200, 400};
        case eAchievementConditionType::HaveMana:
            return {20, 50, 100, 300, 500};
        case eAchievementConditionType::HaveGoldenMana:
            return {10, 20, 30, 50, 100};
        case eAchievementConditionType::EmployAlba:
        case eAchievementConditionType::PurchaseHappiness:
        case eAchievementConditionType::PurchaseFactory:
            // One step per item, where the step serves as the item's index; the length therefore
            // sets how many items the ladder covers.
            return std::vector<int>(11, 1);
        case eAchievementConditionType::PurchaseDeer:
        case eAchievementConditionType::PurchaseTreeDeco:
            return std::vector<int>(7, 1);
        case eAchievementConditionType::PurchaseInterior:
            return std::vector<int>(13, 1);
        case eAchievementConditionType::PurchaseChainStore:
            return std::vector<int>(8, 1);
        case eAchievementConditionType::Ads:
            // A single entry gives the ladder its one step. ConditionValue answers for this
            // condition before it reaches the array, so the -1 is not used as a target.
            return {-1};
        case eAchievementConditionType::Max:
            break;
    }
    return {};
}

// With five targets, a claimed count of 5 gives step 4. An empty ladder gives -1, which
// ConditionValue turns into a target of 0.
int AchievementItemData::CurrentStep() const {
    return _getRewardStep >= MaxStep() ? MaxStep() - 1 : _getRewardStep;
}

int AchievementItemData::ConditionValue() const {
    if (_conditionType == eAchievementConditionType::Ads) {
        return ADS_PER_CLAIM;
    }
    const int step = CurrentStep();
    return step >= 0 && step < MaxStep() ? _conditionArray[static_cast<size_t>(step)] : 0;
}

void AchievementItemData::SetValue(int value) {
    _valueCount = value;
    SaveValue();
}

void AchievementItemData::AddValue(int addCnt) {
    // The saturating sum stops at the integer limit, so a very large counter does not wrap to a
    // negative one.
    _valueCount = Saturating::Add(_valueCount, addCnt);
    SaveValue();
}

// For advertisements, a counter of 23 drops to 13 and then 3, so the surplus carries over to later
// claims. The counter is not tested here; CurrentStepClear does that through CanClaim.
void AchievementItemData::ClearStep() {
    if (_conditionType == eAchievementConditionType::Ads) {
        _valueCount -= ADS_PER_CLAIM;
    } else if (_getRewardStep < MaxStep()) {
        _getRewardStep += 1;
    }
    SaveStep();
    SaveValue();
}

void AchievementItemData::SaveStep() const {
    GameServices::Prefs().SetInt(_stepKey, _getRewardStep);
}

void AchievementItemData::SaveValue() const {
    GameServices::Prefs().SetInt(_valueKey, _valueCount);
}
