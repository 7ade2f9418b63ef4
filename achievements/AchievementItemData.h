// One achievement ladder: its targets, the steps claimed and the progress value, both stored.
#pragma once

#include <string>
#include <vector>

#include "data/GameEnums.h"

class AchievementItemData {
public:
    AchievementItemData(eAchievementConditionType conditionType, std::vector<int> conditionArray,
                        int getRewardStep, int valueCount);

    // The target of every step of a ladder, by condition.
    static std::vector<int> ConditionArrayOf(eAchievementConditionType type);

    eAchievementConditionType ConditionType() const { return _conditionType; }
    int GetRewardStep() const { return _getRewardStep; }
    int ValueCount() const { return _valueCount; }
    int MaxStep() const { return static_cast<int>(_conditionArray.size()); }
    // The step being worked on; the last one once every step is claimed.
    int CurrentStep() const;
    int ConditionValue() const;
    bool IsGetRewardClear() const { return _getRewardStep == MaxStep(); }

    // Both write the value at once.
    void SetValue(int value);
    void AddValue(int addCnt);
    // Claims the current step (the advertisement ladder spends ten instead) and writes step and value.
    void ClearStep();
    void SaveStep() const;

private:
    void SaveValue() const;

    eAchievementConditionType _conditionType;
    std::vector<int> _conditionArray;
    int _getRewardStep;
    int _valueCount;
    std::string _stepKey;
    std::string _valueKey;
};
