// The cloud save record: every field of the player's progress that travels to the cloud, in the order its
// JSON object lists them, with the array lengths of the balance tables at the time the record is made.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Text fields of the record. The wrappers tell the record check and the JSON form apart what the text holds;
// an empty text is a field that was never filled and travels as null.
struct CloudDouble {
    std::string text;
};
struct CloudFloat {
    std::string text;
};
struct CloudTime {
    std::string text;
};

struct CloudSaveData {
    CloudSaveData();

    CloudDouble Teddy;
    int Mana = 0;
    int GoldenMana = 0;
    int SantaLv = 0;
    std::vector<int> AlbaLv;
    std::vector<int> AlbaMakeGiftLv;
    std::vector<int> AlbaKeepGiftLv;
    std::vector<int> AlbaMadeGiftCnt;
    std::vector<int> AlbaCollectableGiftCnt;
    std::vector<CloudTime> EndTime_AlbaAutoSell;
    std::vector<int> AchievementGetRewardStep;
    std::vector<int> AchievementValueCount;
    int SawAdCnt = 0;
    CloudTime LastPlayTime;
    CloudTime LastAttendanceDay;
    int AttendanceCnt = 0;
    std::vector<CloudDouble> Deer_Earned_Price;
    std::vector<CloudDouble> TreeDeco_Earned_Price;
    std::vector<CloudDouble> Interior_Earned_Price;
    std::vector<CloudDouble> Happiness_Earned_Price;
    std::vector<CloudDouble> Factory_Earned_Price;
    std::vector<CloudDouble> ChainStore_Earned_Price;
    std::vector<bool> Deer_Have_Purchased;
    std::vector<bool> TreeDeco_Have_Purchased;
    std::vector<bool> Interior_Have_Purchased;
    std::vector<bool> Happiness_Have_Purchased;
    std::vector<bool> Factory_Have_Purchased;
    std::vector<CloudFloat> Deer_Gift_Buff;
    std::vector<CloudFloat> TreeDeco_Gift_Buff;
    std::vector<CloudFloat> Interior_Gift_Buff;
    std::vector<CloudFloat> Factory_Gift_Buff;
    CloudTime EndTime_AutoClick;
    CloudTime EndTime_GiftPriceBooster;
    CloudTime EndTime_MakeGiftTimeBooster;
    int Tutorial_SavePoint = 0;

    static constexpr int FIELD_CNT = 35;

    // Calls visit(key, field) for every field in the record's key order; the one list of the keys.
    template <typename Self, typename Visit>
    static void VisitFields(Self& record, Visit&& visit);

    // Compact JSON, every field present, keys in order.
    std::string ToJson() const;
    // Keys the record does not have are ignored and missing keys keep the created defaults. The text must
    // have passed CheckCloudRecord: a value of the wrong kind throws.
    static CloudSaveData FromJson(std::string_view json);
};

template <typename Self, typename Visit>
void CloudSaveData::VisitFields(Self& r, Visit&& visit) {
    visit("Teddy", r.Teddy);
    visit("Mana", r.Mana);
    visit("GoldenMana", r.GoldenMana);
    visit("SantaLv", r.SantaLv);
    visit("AlbaLv", r.AlbaLv);
    visit("AlbaMakeGiftLv", r.AlbaMakeGiftLv);
    visit("AlbaKeepGiftLv", r.AlbaKeepGiftLv);
    visit("AlbaMadeGiftCnt", r.AlbaMadeGiftCnt);
    visit("AlbaCollectableGiftCnt", r.AlbaCollectableGiftCnt);
    visit("EndTime_AlbaAutoSell", r.EndTime_AlbaAutoSell);
    visit("AchievementGetRewardStep", r.AchievementGetRewardStep);
    visit("AchievementValueCount", r.AchievementValueCount);
    visit("SawAdCnt", r.SawAdCnt);
    visit("LastPlayTime", r.LastPlayTime);
    visit("LastAttendanceDay", r.LastAttendanceDay);
    visit("AttendanceCnt", r.AttendanceCnt);
    visit("Deer_Earned_Price", r.Deer_Earned_Price);
    visit("TreeDeco_Earned_Price", r.TreeDeco_Earned_Price);
    visit("Interior_Earned_Price", r.Interior_Earned_Price);
    visit("Happiness_Earned_Price", r.Happiness_Earned_Price);
    visit("Factory_Earned_Price", r.Factory_Earned_Price);
    visit("ChainStore_Earned_Price", r.ChainStore_Earned_Price);
    visit("Deer_Have_Purchased", r.Deer_Have_Purchased);
    visit("TreeDeco_Have_Purchased", r.TreeDeco_Have_Purchased);
    visit("Interior_Have_Purchased", r.Interior_Have_Purchased);
    visit("Happiness_Have_Purchased", r.Happiness_Have_Purchased);
    visit("Factory_Have_Purchased", r.Factory_Have_Purchased);
    visit("Deer_Gift_Buff", r.Deer_Gift_Buff);
    visit("TreeDeco_Gift_Buff", r.TreeDeco_Gift_Buff);
    visit("Interior_Gift_Buff", r.Interior_Gift_Buff);
    visit("Factory_Gift_Buff", r.Factory_Gift_Buff);
    visit("EndTime_AutoClick", r.EndTime_AutoClick);
    visit("EndTime_GiftPriceBooster", r.EndTime_GiftPriceBooster);
    visit("EndTime_MakeGiftTimeBooster", r.EndTime_MakeGiftTimeBooster);
    visit("Tutorial_SavePoint", r.Tutorial_SavePoint);
}
