/*
 * Carries the player's progress between the running game, the preferences store and a
 * CloudSaveData record. Gathering draws on two sources: live objects give money, levels, counts
 * and prices, while the store gives purchase flags, end times, attendance and the tutorial step.
 * Writing goes to the store alone. KIND_FIELDS drives the asset families in both directions, so
 * gathering and writing pair the same record member with the same kind.
 */
#include "cloud/CloudSaveEditor.h"

#include <array>
#include <string>

#include "cloud/CloudNumberText.h"
#include "core/GameServices.h"
#include "core/Save.h"
#include "core/SaveKey.h"
#include "data/AssetKinds.h"
#include "economy/AssetData.h"
#include "platform/store/Preferences.h"
#include "time/TimeManager.h"
#include "time/TimeText.h"

namespace {

// Where each asset kind's stored families travel in the record; a null member is a family the record
// does not carry (no gift buff for happiness items, only the values of chain stores).
struct KindFields {
    eAssetType type;
    // Members are named by pointer and joined to a record with data.*fields.earned. This one must
    // be set in every row, as the loops use it without the null test that the other two get.
    std::vector<CloudDouble> CloudSaveData::*earned;
    std::vector<bool> CloudSaveData::*purchased;
    std::vector<CloudFloat> CloudSaveData::*buff;
};

// Each row names its own kind, so the order is free. A kind without a row is neither gathered nor
// written, even if the record has lists for it.
constexpr std::array<KindFields, 6> KIND_FIELDS{{
    {eAssetType::Deer, &CloudSaveData::Deer_Earned_Price, &CloudSaveData::Deer_Have_Purchased,
     &CloudSaveData::Deer_Gift_Buff},
    {eAssetType::TreeDeco, &CloudSaveData::TreeDeco_Earned_Price, &CloudSaveData::TreeDeco_Have_Purchased,
     &CloudSaveData::TreeDeco_Gift_Buff},
    {eAssetType::Interior, &CloudSaveData::Interior_Earned_Price, &CloudSaveData::Interior_Have_Purchased,
     &CloudSaveData::Interior_Gift_Buff},
    {eAssetType::Happiness, &CloudSaveData::Happiness_Earned_Price, &CloudSaveData::Happiness_Have_Purchased,
     nullptr},
    {eAssetType::Factory, &CloudSaveData::Factory_Earned_Price, &CloudSaveData::Factory_Have_Purchased,
     &CloudSaveData::Factory_Gift_Buff},
    {eAssetType::ChainStore, &CloudSaveData::ChainStore_Earned_Price, nullptr, nullptr},
}};

// The stored time, or `fallback` when the store has none. A damaged text counts as none: sent as it is,
// it would make the whole record unreadable on the way back.
std::string StoredTimeOr(const store::Preferences& prefs, const std::string& key,
                         const std::string& fallback) {
    const std::string text = prefs.GetString(key);
    return prefs.HasKey(key) && TimeText::Parse(text) ? text : fallback;
}

// The index runs over AlbaLv, and the other worker lists can share it because the constructor
// gives them all the length ALBA_CNT. A worker with no usable end time gets the moment of
// gathering, since an empty text would travel as null and fail the record check.
void GatherWorkers(const AssetData& assets, const store::Preferences& prefs, const std::string& now,
                   CloudSaveData& data) {
    for (size_t i = 0; i < data.AlbaLv.size(); ++i) {
        const AlbaData& alba = assets.Alba(static_cast<int>(i));
        data.AlbaLv[i] = alba.Level();
        data.AlbaMakeGiftLv[i] = alba.MakeGiftLevel();
        data.AlbaKeepGiftLv[i] = alba.KeepGiftLevel();
        data.AlbaMadeGiftCnt[i] = alba.MadeGiftCnt();
        data.AlbaCollectableGiftCnt[i] = alba.CollectableGiftCnt();
        data.EndTime_AlbaAutoSell[i].text =
            StoredTimeOr(prefs, SaveKey::Indexed(SaveKey::EndTime_AlbaAutoSell, static_cast<int>(i)), now);
    }
}

// The record must be freshly constructed: its lists were sized from the same kind.count that
// bounds this loop. Prices and buffs come from the live assets, but purchase flags are read from
// the store, where a missing key means not purchased.
void GatherAssets(const AssetData& assets, const store::Preferences& prefs, CloudSaveData& data) {
    for (const KindFields& fields : KIND_FIELDS) {
        const AssetKind& kind = AssetKinds::Of(fields.type);
        for (int i = 0; i < kind.count; ++i) {
            const auto ii = static_cast<size_t>(i);
            (data.*fields.earned)[ii].text =
                CloudNumberText::OfDouble(assets.GetAssetEarnedPrice(fields.type, i));
            if (fields.purchased != nullptr) {
                (data.*fields.purchased)[ii] =
                    prefs.GetBool(SaveKey::Indexed(kind.havePurchasedKey, i), false);
            }
            // Seven digits are enough for a plain decimal buff: 0.3f is about 0.300000012 as a
            // double, travels as "0.3" and parses back to the same float.
            if (fields.buff != nullptr) {
                (data.*fields.buff)[ii].text =
                    CloudNumberText::OfFloat(assets.GetAssetGiftBuff(fields.type, i));
            }
        }
    }
}

// The mirror of GatherAssets, with the same null tests, so a family the record lacks leaves its
// stored keys untouched. Entries beyond the kind's count are not written.
void WriteAssets(const CloudSaveData& data, store::Preferences& prefs) {
    for (const KindFields& fields : KIND_FIELDS) {
        const AssetKind& kind = AssetKinds::Of(fields.type);
        for (int i = 0; i < kind.count; ++i) {
            const auto ii = static_cast<size_t>(i);
            // The parsed value is taken without a test, and reading an empty optional is undefined
            // behaviour. CheckCloudRecord has to have accepted the text before it gets here.
            prefs.SetDouble(SaveKey::Indexed(kind.earnedPriceKey, i),
                            *CloudNumberText::ParseDouble((data.*fields.earned)[ii].text));
            if (fields.purchased != nullptr) {
                prefs.SetBool(SaveKey::Indexed(kind.havePurchasedKey, i), (data.*fields.purchased)[ii]);
            }
            if (fields.buff != nullptr) {
                prefs.SetFloat(SaveKey::Indexed(kind.giftBuffKey, i),
                               *CloudNumberText::ParseFloat((data.*fields.buff)[ii].text));
            }
        }
    }
}

}  // namespace

// Save and TimeManager must both exist, as their instances are used without a null test.
CloudSaveData CloudSaveEditor::GetSaveData() const {
    const Save& save = *Save::Instance();
    const TimeManager& clock = *TimeManager::Instance();
    const store::Preferences& prefs = GameServices::Prefs();
    // Formatted once, so all end times that fall back to the present carry the same text.
    const std::string now = TimeText::Format(clock.CurrentTime());
    CloudSaveData data;
    // Fifteen digits can drop the tail of a double: 0.30000000000000004 is sent as "0.3".
    data.Teddy.text = CloudNumberText::OfDouble(save.Teddy());
    data.Mana = save.Mana();
    data.GoldenMana = save.GoldenMana();
    data.SantaLv = save.SantaLevel;
    GatherWorkers(save.GetAssetData(), prefs, now, data);
    const auto& achievements = save.GetAchievementData().Items();
    // Bounded by both lengths: if the game holds fewer achievements than the record has places,
    // the rest stay 0. One test covers both record lists, which are made equally long.
    for (size_t i = 0; i < data.AchievementGetRewardStep.size() && i < achievements.size(); ++i) {
        data.AchievementGetRewardStep[i] = achievements[i].GetRewardStep();
        data.AchievementValueCount[i] = achievements[i].ValueCount();
    }
    data.SawAdCnt = save.sawAdCnt;
    data.LastPlayTime.text = TimeText::Format(clock.LastPlayTime());
    // The attendance keeps its last day only in the store; a game that never attended has the clock's
    // earliest time there.
    data.LastAttendanceDay.text =
        StoredTimeOr(prefs, std::string(SaveKey::LastAttendanceDay), TimeText::Format(TimeText::MinValue()));
    data.AttendanceCnt = prefs.GetInt(SaveKey::AttendanceCnt, 0);
    GatherAssets(save.GetAssetData(), prefs, data);
    data.EndTime_AutoClick.text = StoredTimeOr(prefs, std::string(SaveKey::EndTime_AutoClick), now);
    data.EndTime_GiftPriceBooster.text =
        StoredTimeOr(prefs, std::string(SaveKey::EndTime_GiftPriceBooster), now);
    data.EndTime_MakeGiftTimeBooster.text =
        StoredTimeOr(prefs, std::string(SaveKey::EndTime_MakeGiftTimeBooster), now);
    // A store without the key gives step 0, which is the lowest value the record check allows.
    data.Tutorial_SavePoint = prefs.GetInt(SaveKey::Tutorial_SavePoint, 0);
    return data;
}

void CloudSaveEditor::WriteData(const CloudSaveData& data) const {
    // Saving is paused before the first key changes, because the live objects still hold the old
    // progress and a save in between would put it over the restored values.
    Save::Instance()->SetSavePause(true);
    store::Preferences& prefs = GameServices::Prefs();
    prefs.SetDouble(SaveKey::Teddy, *CloudNumberText::ParseDouble(data.Teddy.text));
    prefs.SetInt(SaveKey::Mana, data.Mana);
    prefs.SetInt(SaveKey::GoldenMana, data.GoldenMana);
    prefs.SetInt(SaveKey::SantaLv, data.SantaLv);
    // The loops here run to the table lengths and index without a bounds test. That holds for a
    // checked record: present lists are at least this long, and absent ones keep the length the
    // constructor gave them.
    for (int i = 0; i < AlbaConfig::ALBA_CNT; ++i) {
        const auto ii = static_cast<size_t>(i);
        prefs.SetInt(SaveKey::Indexed(SaveKey::AlbaLv, i), data.AlbaLv[ii]);
        prefs.SetInt(SaveKey::Indexed(SaveKey::AlbaMakeGiftLv, i), data.AlbaMakeGiftLv[ii]);
        prefs.SetInt(SaveKey::Indexed(SaveKey::AlbaKeepGiftLv, i), data.AlbaKeepGiftLv[ii]);
        prefs.SetInt(SaveKey::Indexed(SaveKey::AlbaMadeGiftCnt, i), data.AlbaMadeGiftCnt[ii]);
        prefs.SetInt(SaveKey::Indexed(SaveKey::AlbaCollectableGiftCnt, i), data.AlbaCollectableGiftCnt[ii]);
        // Times are stored exactly as received, with no parsing or reformatting, so their form
        // rests on the earlier record check.
        prefs.SetString(SaveKey::Indexed(SaveKey::EndTime_AlbaAutoSell, i),
                        data.EndTime_AlbaAutoSell[ii].text);
    }
    // Every achievement type is written, including those left at 0 while gathering, so old counts
    // in the store do not survive a restore.
    for (int i = 0; i < ToInt(eAchievementConditionType::Max); ++i) {
        const auto ii = static_cast<size_t>(i);
        prefs.SetInt(SaveKey::Indexed(SaveKey::AchievementGetRewardStep, i),
                     data.AchievementGetRewardStep[ii]);
        prefs.SetInt(SaveKey::Indexed(SaveKey::AchievementValueCount, i), data.AchievementValueCount[ii]);
    }
    prefs.SetInt(SaveKey::SawAdCnt, data.SawAdCnt);
    prefs.SetString(SaveKey::LastPlayTime, data.LastPlayTime.text);
    prefs.SetString(SaveKey::LastAttendanceDay, data.LastAttendanceDay.text);
    prefs.SetInt(SaveKey::AttendanceCnt, data.AttendanceCnt);
    WriteAssets(data, prefs);
    prefs.SetString(SaveKey::EndTime_AutoClick, data.EndTime_AutoClick.text);
    prefs.SetString(SaveKey::EndTime_GiftPriceBooster, data.EndTime_GiftPriceBooster.text);
    prefs.SetString(SaveKey::EndTime_MakeGiftTimeBooster, data.EndTime_MakeGiftTimeBooster.text);
    prefs.SetInt(SaveKey::Tutorial_SavePoint, data.Tutorial_SavePoint);
    // Flushed once, after the last key, so this method does not itself ask for a half-written
    // record to be persisted.
    prefs.Flush();
}
