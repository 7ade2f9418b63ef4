/*
 * Checks the JSON form of the cloud record in both directions. ToJson has to give one compact line
 * with the keys in a fixed order, and a new record must already have arrays of full length.
 * FromJson starts from those defaults and fills in what the text holds, so records with unknown or
 * absent keys can still be read. The valid fixture record serves as input for both directions.
 */
#include "cloud/CloudSaveData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cloud_record/CloudRecordFixture.h"

namespace {

using Json = nlohmann::ordered_json;

TEST(CloudSaveDataTest, ListsTheThirtyFiveKeysInOrderCompact) {
    const std::string text = ValidCloudRecord().ToJson();
    // Together these three searches rule out indented or spaced output. No value of the fixture
    // contains such a sequence, so a match could only come from the layout.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.find(", "), std::string::npos);
    EXPECT_EQ(text.find("\": "), std::string::npos);
    // The ordered type is needed here: the library's plain json type sorts its keys, and the
    // comparison below would say nothing about the order written.
    const Json object = Json::parse(text);
    std::vector<std::string> keys;
    for (const auto& item : object.items()) {
        keys.push_back(item.key());
    }
    const std::vector<std::string> expected{"Teddy",
                                            "Mana",
                                            "GoldenMana",
                                            "SantaLv",
                                            "AlbaLv",
                                            "AlbaMakeGiftLv",
                                            "AlbaKeepGiftLv",
                                            "AlbaMadeGiftCnt",
                                            "AlbaCollectableGiftCnt",
                                            "EndTime_AlbaAutoSell",
                                            "AchievementGetRewardStep",
                                            "AchievementValueCount",
                                            "SawAdCnt",
                                            "LastPlayTime",
                                            "LastAttendanceDay",
                                            "AttendanceCnt",
                                            "Deer_Earned_Price",
                                            "TreeDeco_Earned_Price",
                                            "Interior_Earned_Price",
                                            "Happiness_Earned_Price",
                                            "Factory_Earned_Price",
                                            "ChainStore_Earned_Price",
                                            "Deer_Have_Purchased",
                                            "TreeDeco_Have_Purchased",
                                            "Interior_Have_Purchased",
                                            "Happiness_Have_Purchased",
                                            "Factory_Have_Purchased",
                                            "Deer_Gift_Buff",
                                            "TreeDeco_Gift_Buff",
                                            "Interior_Gift_Buff",
                                            "Factory_Gift_Buff",
                                            "EndTime_AutoClick",
                                            "EndTime_GiftPriceBooster",
                                            "EndTime_MakeGiftTimeBooster",
                                            "Tutorial_SavePoint"};
    EXPECT_EQ(keys, expected);
    // Compares the raw text, which the parsed tree cannot replace: gold is a quoted text, while
    // counts and levels are bare numbers.
    EXPECT_TRUE(
        text.starts_with(R"({"Teddy":"1.5E+20","Mana":12,"GoldenMana":3,"SantaLv":40,"AlbaLv":[0,1,)"));
}

// An array key and the number of entries a new record must have for it.
struct LengthCase {
    const char* key;
    size_t length;
};

TEST(CloudSaveDataTest, ANewRecordHasTheTablesLengthsFilledEmpty) {
    const Json object = Json::parse(CloudSaveData().ToJson());
    // One key for each different length, and several that share one. The arrays that belong to the
    // same kind of item have to match, as with the 11 entries of both Factory lists.
    const std::vector<LengthCase> cases{
        {"AlbaLv", 11},
        {"EndTime_AlbaAutoSell", 11},
        {"AchievementGetRewardStep", 14},
        {"Deer_Earned_Price", 7},
        {"Interior_Earned_Price", 13},
        {"Happiness_Earned_Price", 11},
        {"ChainStore_Earned_Price", 8},
        {"Factory_Have_Purchased", 11},
        {"TreeDeco_Gift_Buff", 7},
        {"Factory_Gift_Buff", 11},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(object[c.key].size(), c.length) << c.key;
    }
    EXPECT_EQ(object["AlbaLv"][0], 0);
    EXPECT_EQ(object["Deer_Have_Purchased"][0], false);
    // A text that was never filled is null, not empty, which keeps an unfilled record apart from
    // one that holds values.
    EXPECT_TRUE(object["EndTime_AlbaAutoSell"][0].is_null());
    EXPECT_TRUE(object["Teddy"].is_null());
}

TEST(CloudSaveDataTest, ReadsBackIgnoringUnknownKeysAndKeepingDefaultsForMissingOnes) {
    Json object = ValidCloudRecordJson();
    // A key the record does not know must neither fail the reading nor disturb the fields around
    // it.
    object["FutureField"] = Json::array({1, 2, 3});
    object.erase("Mana");
    object.erase("Deer_Have_Purchased");
    const CloudSaveData back = CloudSaveData::FromJson(object.dump());
    // The fixture has 12 mana and its first deer purchased, so 0 and seven times false can only be
    // the defaults of a new record.
    EXPECT_EQ(back.Mana, 0);
    EXPECT_EQ(back.Deer_Have_Purchased, std::vector<bool>(7, false));
    EXPECT_EQ(back.Teddy.text, "1.5E+20");
    // Entry 10 holds 10 in the fixture, so the last slot was read and nothing shifted.
    EXPECT_EQ(back.AlbaLv[10], 10);
    EXPECT_EQ(back.EndTime_AlbaAutoSell[3].text, "2026/12/24 10:00:00");
    EXPECT_EQ(back.Tutorial_SavePoint, 7);

    // Everything else comes back as it went.
    object = ValidCloudRecordJson();
    // Compared as text, so a changed key order, number form or spacing would fail as well as a
    // changed value.
    EXPECT_EQ(CloudSaveData::FromJson(object.dump()).ToJson(), object.dump());
}

}  // namespace
