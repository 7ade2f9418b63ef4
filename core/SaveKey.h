// Every key of the preferences store. Indexed keys are the constant followed by the decimal index with no
// separator: AlbaLv0 ... AlbaLv10.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace SaveKey {

// The quoted text is what existing saves hold: change it and the game no longer finds a player's
// stored value, while renaming the constant costs nothing. Gold is stored as a double, the two
// mana balances as ints, and each must be read back as the type it was written in.
inline constexpr std::string_view Teddy = "Teddy";
inline constexpr std::string_view Mana = "Mana";
inline constexpr std::string_view GoldenMana = "GoldenMana";
inline constexpr std::string_view SantaLv = "SantaLv";
inline constexpr std::string_view SawAdCnt = "SawAdCnt";

inline constexpr std::string_view AlbaLv = "AlbaLv";
inline constexpr std::string_view AlbaMakeGiftLv = "AlbaMakeGiftLv";
inline constexpr std::string_view AlbaKeepGiftLv = "AlbaKeepGiftLv";
inline constexpr std::string_view AlbaMadeGiftCnt = "AlbaMadeGiftCnt";
inline constexpr std::string_view AlbaCollectableGiftCnt = "AlbaCollectableGiftCnt";
inline constexpr std::string_view EndTime_AlbaAutoSell = "EndTime_AlbaAutoSell";

// Stems for the value that owned items have earned, one for each kind with an earning rule;
// AssetKinds hands them out as earnedPriceKey, and workers have none.
inline constexpr std::string_view Deer_Earned_Price = "Deer_Earned_Price";
inline constexpr std::string_view TreeDeco_Earned_Price = "TreeDeco_Earned_Price";
inline constexpr std::string_view Interior_Earned_Price = "Interior_Earned_Price";
inline constexpr std::string_view Happiness_Earned_Price = "Happiness_Earned_Price";
inline constexpr std::string_view Factory_Earned_Price = "Factory_Earned_Price";
inline constexpr std::string_view ChainStore_Earned_Price = "ChainStore_Earned_Price";

// Only the four kinds whose purchases raise the gift price have a stem here. Giving happiness or
// chain stores a buff would need a new key as well as new numbers in their AssetKinds rows.
inline constexpr std::string_view Deer_Gift_Buff = "Deer_Gift_Buff";
inline constexpr std::string_view TreeDeco_Gift_Buff = "TreeDeco_Gift_Buff";
inline constexpr std::string_view Interior_Gift_Buff = "Interior_Gift_Buff";
inline constexpr std::string_view Factory_Gift_Buff = "Factory_Gift_Buff";

// Chain stores have no stem in this family; their AssetKinds row leaves havePurchasedKey empty.
inline constexpr std::string_view Deer_Have_Purchased = "Deer_Have_Purchased";
inline constexpr std::string_view TreeDeco_Have_Purchased = "TreeDeco_Have_Purchased";
inline constexpr std::string_view Interior_Have_Purchased = "Interior_Have_Purchased";
inline constexpr std::string_view Happiness_Have_Purchased = "Happiness_Have_Purchased";
inline constexpr std::string_view Factory_Have_Purchased = "Factory_Have_Purchased";

inline constexpr std::string_view AchievementGetRewardStep = "AchievementGetRewardStep";
inline constexpr std::string_view AchievementValueCount = "AchievementValueCount";

inline constexpr std::string_view LastPlayTime = "LastPlayTime";
inline constexpr std::string_view LastAttendanceDay = "LastAttendanceDay";
inline constexpr std::string_view AttendanceCnt = "AttendanceCnt";
// The day the daily-mana chances were last counted from (a time text of that day's midnight), and the
// chances left on it.
inline constexpr std::string_view DailyManaChanceDay = "DailyManaChanceDay";
inline constexpr std::string_view DailyManaChanceLeft = "DailyManaChanceLeft";
inline constexpr std::string_view EndTime_AutoClick = "EndTime_AutoClick";
// The end time is stored but not the factor: Save::Load puts giftPriceBoosterCoef back to 1, and
// it is worked out again from this.
inline constexpr std::string_view EndTime_GiftPriceBooster = "EndTime_GiftPriceBooster";
inline constexpr std::string_view EndTime_MakeGiftTimeBooster = "EndTime_MakeGiftTimeBooster";
inline constexpr std::string_view Tutorial_SavePoint = "Tutorial_SavePoint";
inline constexpr std::string_view SawIntro = "SawIntro";
inline constexpr std::string_view set_sound_on = "set_sound_on";
inline constexpr std::string_view BG_Num = "BG_Num";
inline constexpr std::string_view SWidth = "SWidth";
inline constexpr std::string_view SHeight = "SHeight";
inline constexpr std::string_view FullScreen = "FullScreen";

// Index 10 of AlbaLv gives "AlbaLv10". With no separator, a stem must not end in a digit, or two
// families could meet on one key: "X1" with index 0 and "X" with index 10 both give "X10".
inline std::string Indexed(std::string_view base, int index) {
    std::string key(base);
    key += std::to_string(index);
    return key;
}

// The indexed keys of one family, built once so per-second writes do not build strings.
inline std::vector<std::string> IndexedKeys(std::string_view base, int count) {
    // Place i holds the key of index i, so an item's own index finds its key.
    std::vector<std::string> keys;
    // A count of 0 gives an empty list; a negative one would turn into a huge size here and make
    // reserve throw.
    keys.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        keys.push_back(Indexed(base, i));
    }
    return keys;
}

}  // namespace SaveKey
