// A whole, valid cloud record with distinct values, for the record's tests to change one field at a time.
#pragma once

#include <nlohmann/json.hpp>

#include "cloud/CloudSaveData.h"

// Returns a new record on each call, so a test can change its copy freely. Fields not set here
// keep their defaults of 0 or false.
inline CloudSaveData ValidCloudRecord() {
    CloudSaveData record;
    record.Teddy.text = "1.5E+20";
    record.Mana = 12;
    record.GoldenMana = 3;
    record.SantaLv = 40;
    for (size_t i = 0; i < record.AlbaLv.size(); ++i) {
        // Each level equals its index, so a swapped or shifted entry shows up.
        record.AlbaLv[i] = static_cast<int>(i);
        record.EndTime_AlbaAutoSell[i].text = "2026/12/24 10:00:00";
    }
    record.LastPlayTime.text = "2026/12/24 11:00:00";
    record.LastAttendanceDay.text = "2026/12/23 09:30:00";
    for (auto* prices :
         {&record.Deer_Earned_Price, &record.TreeDeco_Earned_Price, &record.Interior_Earned_Price,
          &record.Happiness_Earned_Price, &record.Factory_Earned_Price, &record.ChainStore_Earned_Price}) {
        for (auto& price : *prices) {
            // A text that is never set is written as null, which the record check refuses, so
            // every price and buff needs at least \"0\".
            price.text = "0";
        }
    }
    record.Deer_Earned_Price[0].text = "1234.5";
    for (auto* buffs : {&record.Deer_Gift_Buff, &record.TreeDeco_Gift_Buff, &record.Interior_Gift_Buff,
                        &record.Factory_Gift_Buff}) {
        for (auto& buff : *buffs) {
            buff.text = "0";
        }
    }
    // 5 is the highest deer buff the check accepts, just as 7 below is the highest tutorial step.
    record.Deer_Gift_Buff[0].text = "5";
    record.Deer_Have_Purchased[0] = true;
    record.EndTime_AutoClick.text = "2026/12/24 11:00:00";
    record.EndTime_GiftPriceBooster.text = "2026/12/24 11:00:00";
    record.EndTime_MakeGiftTimeBooster.text = "2026/12/24 11:00:00";
    record.Tutorial_SavePoint = 7;
    return record;
}

// The same record as an editable tree. The ordered type keeps the keys in the order they were
// written.
inline nlohmann::ordered_json ValidCloudRecordJson() {
    return nlohmann::ordered_json::parse(ValidCloudRecord().ToJson());
}
