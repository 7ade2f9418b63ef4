// The fourteen achievement ladders: loading and saving their progress, testing and claiming steps.
#pragma once

#include <vector>

#include "achievements/AchievementItemData.h"

class AchievementData {
public:
    void Load();
    void DataSave() const;

    AchievementItemData& Item(eAchievementConditionType type) {
        return _itemDatas[static_cast<size_t>(ToInt(type))];
    }
    const AchievementItemData& Item(eAchievementConditionType type) const {
        return _itemDatas[static_cast<size_t>(ToInt(type))];
    }
    const std::vector<AchievementItemData>& Items() const { return _itemDatas; }
    std::vector<AchievementItemData>& Items() { return _itemDatas; }

    // Whether the current step's condition holds now.
    bool GetCheckClear(const AchievementItemData& data) const;
    int GetCheckMaxStep(const AchievementItemData& data) const { return data.CurrentStep(); }
    // A step can be claimed when its condition holds and steps remain.
    bool CanClaim(const AchievementItemData& data) const;
    void AddReward(const AchievementItemData& data) const;
    void CurrentStepClear(AchievementItemData& data);

private:
    std::vector<AchievementItemData> _itemDatas;
};
