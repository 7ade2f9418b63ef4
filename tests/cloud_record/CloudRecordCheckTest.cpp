/*
 * Checks the gate a downloaded record has to pass before it is written to the store.
 * CheckCloudRecord takes the JSON text and returns an empty string for a good record, or one
 * sentence naming the first fault. The tests start from the valid fixture record, change one thing
 * and compare the sentence exactly, so a reworded message has to be changed here too.
 * IsCloudTimeText, the rule for times, is also tested alone.
 */
#include "cloud/CloudRecordCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cloud_record/CloudRecordFixture.h"
#include "data/AlbaConfig.h"

namespace {

using Json = nlohmann::ordered_json;

TEST(CloudRecordCheckTest, AcceptsAWholeRecord) {
    EXPECT_EQ(CheckCloudRecord(ValidCloudRecord().ToJson()), "");
}

// A later build's keys, longer arrays and missing ints or flags all write cleanly.
TEST(CloudRecordCheckTest, AcceptsWhatWritesWhole) {
    Json later = ValidCloudRecordJson();
    later["PetLv"] = 3;
    // Twelve levels where eleven are needed: only a list that is too short is refused.
    later["AlbaLv"].push_back(5);
    // A missing number or flag falls back to 0 or false, while a missing text such as Teddy is
    // refused in the cases below.
    later.erase("Mana");
    later.erase("Deer_Have_Purchased");
    later.erase("AchievementValueCount");
    EXPECT_EQ(CheckCloudRecord(later.dump()), "");
}

// One change to a valid record and the exact sentence expected for it.
struct FaultCase {
    const char* key;
    Json value;  // null with erase = true removes the key
    bool erase;
    const char* message;
};

TEST(CloudRecordCheckTest, RefusesARecordThatCannotBeWrittenWhole) {
    // A null value with erase false stores a JSON null, which is a different fault from a missing
    // key: \"not a text\" instead of \"missing\". 2147483648 is one above the largest int, and
    // 2026 is no leap year, so its 29 February is refused.
    const std::vector<FaultCase> cases{
        {"Teddy", nullptr, true, "Teddy is missing."},
        {"Teddy", "abc", false, "Teddy \"abc\" is not a finite number."},
        {"Teddy", "1e999", false, "Teddy \"1e999\" is not a finite number."},
        {"Teddy", 5, false, "Teddy is not a text."},
        {"Mana", -1, false, "Mana is outside 0 to 2147483647."},
        {"Mana", 2147483648LL, false, "Mana is outside 0 to 2147483647."},
        {"Mana", 1.5, false, "Mana is not a whole number."},
        {"Mana", "12", false, "Mana is not a whole number."},
        {"AlbaLv", Json::array({1, 2}), false, "AlbaLv has 2 entries, 11 are needed."},
        {"AlbaLv", 3, false, "AlbaLv is not a list."},
        {"EndTime_AlbaAutoSell", nullptr, true, "EndTime_AlbaAutoSell is missing."},
        {"Deer_Have_Purchased", Json::array({1, 0, 0, 0, 0, 0, 0}), false,
         "Deer_Have_Purchased entry 0 is not true or false."},
        {"Deer_Gift_Buff", Json::array({"6", "0", "0", "0", "0", "0", "0"}), false,
         "Deer_Gift_Buff entry 0 \"6\" is outside 0 to 5."},
        {"Factory_Gift_Buff", Json::array({"0", "-1", "0", "0", "0", "0", "0", "0", "0", "0", "0"}), false,
         "Factory_Gift_Buff entry 1 \"-1\" is outside 0 to 20."},
        {"LastPlayTime", "2026-12-24 11:00:00", false,
         "LastPlayTime \"2026-12-24 11:00:00\" is not a time yyyy/MM/dd HH:mm:ss."},
        {"LastAttendanceDay", "2026/02/29 00:00:00", false,
         "LastAttendanceDay \"2026/02/29 00:00:00\" is not a time yyyy/MM/dd HH:mm:ss."},
        {"EndTime_AutoClick", nullptr, false, "EndTime_AutoClick is not a text."},
        {"Tutorial_SavePoint", 8, false, "Tutorial_SavePoint is outside 0 to 7."},
    };
    for (const auto& c : cases) {
        // A fresh record for each case, so only one fault is present and the message cannot come
        // from an earlier change.
        Json record = ValidCloudRecordJson();
        if (c.erase) {
            record.erase(c.key);
        } else {
            record[c.key] = c.value;
        }
        EXPECT_EQ(CheckCloudRecord(record.dump()), c.message) << c.key;
    }
}

TEST(CloudRecordCheckTest, RefusesAnEntryOfAnArrayAndTheTopLevel) {
    Json record = ValidCloudRecordJson();
    // One level above the maximum in the last slot. The expected sentence spells out 1819, so a
    // new maximum level needs a new text here.
    record["AlbaLv"][10] = AlbaConfig::ALBA_MAX_LEVEL + 1;
    EXPECT_EQ(CheckCloudRecord(record.dump()), "AlbaLv entry 10 is outside 0 to 1819.");
    record = ValidCloudRecordJson();
    record["Interior_Earned_Price"][12] = "NaN";
    EXPECT_EQ(CheckCloudRecord(record.dump()),
              "Interior_Earned_Price entry 12 \"NaN\" is not a finite number.");

    EXPECT_EQ(CheckCloudRecord("{\"Teddy\":"), "The record is not JSON.");
    EXPECT_EQ(CheckCloudRecord("[1,2]"), "The record is not a JSON object.");
    // A record that was made but never filled has no texts to write.
    EXPECT_EQ(CheckCloudRecord(CloudSaveData().ToJson()), "Teddy is not a text.");
}

TEST(CloudRecordCheckTest, TimesAreRealDatesInTheStoredForm) {
    // 2024 is a leap year, and the first day of year 1 is the earliest time accepted.
    for (const char* text : {"2026/12/24 23:59:59", "2024/02/29 00:00:00", "0001/01/01 00:00:00"}) {
        EXPECT_TRUE(IsCloudTimeText(text)) << text;
    }
    // Each text breaks one rule: a month, day, hour, minute or second out of range, missing
    // seconds, a one-digit month, a wrong separator, year 0 or a trailing space.
    for (const char* text :
         {"2026/13/01 00:00:00", "2026/04/31 00:00:00", "2026/12/24 24:00:00", "2026/12/24 11:60:00",
          "2026/12/24 11:00:60", "2026/12/24 11:00", "2026/1/24 11:00:00", "2026/12/24T11:00:00",
          "0000/01/01 00:00:00", "2026/12/24 11:00:00 "}) {
        EXPECT_FALSE(IsCloudTimeText(text)) << text;
    }
}

}  // namespace
