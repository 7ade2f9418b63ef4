// The record made from a running game and written back into the store: where each field comes from, the
// current time for the times the store lacks, and the order of the writes under the save pause.
#include "cloud/CloudSaveEditor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cloud/CloudNumberText.h"
#include "cloud/CloudRecordCheck.h"
#include "cloud_record/CloudRecordFixture.h"
#include "core/SaveKey.h"
#include "support/GameFixture.h"
#include "time/TimeManager.h"
#include "time/TimeText.h"

namespace {

// Every write and flush in arrival order, with whether saving was paused at that moment.
class RecordingPreferences final : public store::Preferences {
public:
    // Holds only a reference to the wrapped store, so that store must outlive the recorder.
    explicit RecordingPreferences(store::Preferences& inner) : _inner(inner) {}

    // Reads go straight to the wrapped store and leave no entry, so the two lists hold writes and
    // flushes alone.
    int GetInt(std::string_view key, int d) const override { return _inner.GetInt(key, d); }
    float GetFloat(std::string_view key, float d) const override { return _inner.GetFloat(key, d); }
    double GetDouble(std::string_view key, double d) const override { return _inner.GetDouble(key, d); }
    bool GetBool(std::string_view key, bool d) const override { return _inner.GetBool(key, d); }
    std::string GetString(std::string_view key, std::string_view d) const override {
        return _inner.GetString(key, d);
    }
    // The comma operator runs Note first, so the entry and the pause state are taken before the
    // write reaches the wrapped store.
    void SetInt(std::string_view key, int value) override { Note(key), _inner.SetInt(key, value); }
    void SetFloat(std::string_view key, float value) override { Note(key), _inner.SetFloat(key, value); }
    void SetDouble(std::string_view key, double value) override { Note(key), _inner.SetDouble(key, value); }
    void SetBool(std::string_view key, bool value) override { Note(key), _inner.SetBool(key, value); }
    void SetString(std::string_view key, std::string_view value) override {
        Note(key), _inner.SetString(key, value);
    }
    bool HasKey(std::string_view key) const override { return _inner.HasKey(key); }
    std::optional<store::eValueType> StoredType(std::string_view key) const override {
        return _inner.StoredType(key);
    }
    // Deletes are forwarded without an entry, so they do not shift the positions or the count the
    // order test checks.
    void DeleteKey(std::string_view key) override { _inner.DeleteKey(key); }
    void DeleteAll() override { _inner.DeleteAll(); }
    // The flush shares the key list under a marker of its own, which lets a test see whether it
    // came after the last write.
    bool Flush() override {
        Note("<flush>");
        return _inner.Flush();
    }

    // Both lists grow together in Note: entry i of paused tells the pause state for entry i of
    // keys.
    std::vector<std::string> keys;
    std::vector<bool> paused;

private:
    // Copies the key, because the view may point at a temporary of the caller. Without a Save
    // instance the entry counts as not paused.
    void Note(std::string_view key) {
        keys.emplace_back(key);
        paused.push_back(Save::Instance() != nullptr && Save::Instance()->IsSavePaused());
    }

    store::Preferences& _inner;
};

class CloudSaveEditorTest : public GameFixture {
protected:
    // Starts the game and keeps its clock as text. Tests seed the store before calling this, so
    // the game starts on their values. A failed ASSERT here leaves only this helper, not the
    // calling test.
    void StartToPlay() {
        StartGame();
        RunSeconds(GAME_START_SECONDS);
        ASSERT_TRUE(TimeManager::Instance()->GameStarted());
        now = TimeText::Format(TimeManager::Instance()->CurrentTime());
        // A clock still at the minimum time would make the later comparisons with now meaningless.
        ASSERT_NE(now, TimeText::Format(TimeText::MinValue()));
    }

    // The game's time right after the start, in the stored form. Comparing it as exact text works
    // only while the clock still shows the same second.
    std::string now;
};

TEST_F(CloudSaveEditorTest, FillsTheRecordFromTheGameAndTheStore) {
    prefs.SetDouble(SaveKey::Teddy, 1.5e20);
    prefs.SetInt(SaveKey::Mana, 12);
    prefs.SetInt(SaveKey::Indexed(SaveKey::AlbaLv, 2), 40);
    // Eighteen digits, more than the fifteen the text keeps, so this value is also rounded on its
    // way into the record.
    prefs.SetDouble(SaveKey::Indexed(SaveKey::Interior_Earned_Price, 3), 123456789012345678.0);
    prefs.SetFloat(SaveKey::Indexed(SaveKey::Deer_Gift_Buff, 1), 5.0f);
    prefs.SetBool(SaveKey::Indexed(SaveKey::Factory_Have_Purchased, 4), true);
    prefs.SetString(SaveKey::EndTime_GiftPriceBooster, "2026/12/25 09:00:00");
    prefs.SetString(SaveKey::Indexed(SaveKey::EndTime_AlbaAutoSell, 0), "damaged");
    prefs.SetInt(SaveKey::Tutorial_SavePoint, 3);
    StartToPlay();
    const CloudSaveData data = CloudSaveEditor().GetSaveData();
    EXPECT_EQ(data.Teddy.text, "1.5E+20");
    EXPECT_EQ(data.Mana, 12);
    // The level stored for index 2 lands in slot 2, and the ten workers without a stored level
    // read as 0.
    EXPECT_EQ(data.AlbaLv, (std::vector<int>{0, 0, 40, 0, 0, 0, 0, 0, 0, 0, 0}));
    // The interior has earned for the two seconds of the start since it was stored.
    EXPECT_EQ(data.Interior_Earned_Price[3].text,
              CloudNumberText::OfDouble(assets().GetAssetEarnedPrice(eAssetType::Interior, 3)));
    // The stored amount alone would read 1.23456789012346E+17, which begins 1.234567. The prefix
    // 1.234568 needs about 1.1E+10 more, so it also shows that the earnings of the start were
    // counted.
    EXPECT_TRUE(data.Interior_Earned_Price[3].text.starts_with("1.234568"))
        << data.Interior_Earned_Price[3].text;
    EXPECT_EQ(data.Deer_Gift_Buff[1].text, "5");
    EXPECT_TRUE(data.Factory_Have_Purchased[4]);
    // The neighbour of the purchased item stays false, which would catch an index that is off by
    // one.
    EXPECT_FALSE(data.Factory_Have_Purchased[3]);
    EXPECT_EQ(data.EndTime_GiftPriceBooster.text, "2026/12/25 09:00:00");
    // Never run, or stored damaged: the current time, so the record reads back whole.
    EXPECT_EQ(data.EndTime_AutoClick.text, now);
    EXPECT_EQ(data.EndTime_AlbaAutoSell[0].text, now);
    EXPECT_EQ(data.EndTime_AlbaAutoSell[1].text, now);
    EXPECT_EQ(data.Tutorial_SavePoint, 3);
    EXPECT_EQ(CheckCloudRecord(data.ToJson()), "");
}

TEST_F(CloudSaveEditorTest, WritesEveryFieldInItsOrderUnderTheSavePauseAndFlushesLast) {
    StartToPlay();
    RecordingPreferences recording(prefs);
    // The recorder goes in only after the start, so the writes of the starting game are not in the
    // lists.
    GameServices::Provide({.preferences = &recording, .localization = &localization, .webTime = &webTime});
    // Nothing in this test pauses saving, so a paused state in the entries can only come from
    // WriteData.
    CloudSaveEditor().WriteData(ValidCloudRecord());
    // all_of is true for an empty range, so the pause check below needs at least one entry.
    ASSERT_FALSE(recording.keys.empty());
    EXPECT_TRUE(std::all_of(recording.paused.begin(), recording.paused.end(), [](bool p) { return p; }));
    const std::vector<std::string> head(recording.keys.begin(), recording.keys.begin() + 10);
    EXPECT_EQ(head, (std::vector<std::string>{"Teddy", "Mana", "GoldenMana", "SantaLv", "AlbaLv0",
                                              "AlbaMakeGiftLv0", "AlbaKeepGiftLv0", "AlbaMadeGiftCnt0",
                                              "AlbaCollectableGiftCnt0", "EndTime_AlbaAutoSell0"}));
    // Position of a key's first write. A key that was not written gives keys.size(), one past the
    // last entry.
    const auto at = [&](const std::string& key) {
        return std::find(recording.keys.begin(), recording.keys.end(), key) - recording.keys.begin();
    };
    // Workers, achievements, the single values, the asset kinds item by item, the boosters, the flush.
    EXPECT_LT(at("EndTime_AlbaAutoSell10"), at("AchievementGetRewardStep0"));
    // Achievements are written in pairs, the step and then the count of one index, before the next
    // index follows.
    EXPECT_EQ(at("AchievementValueCount0"), at("AchievementGetRewardStep0") + 1);
    EXPECT_LT(at("AchievementValueCount13"), at("SawAdCnt"));
    // Each deer item is written whole, as price, flag and buff at offsets 0, 1 and 2, before the
    // next item.
    EXPECT_EQ(at("Deer_Earned_Price0"), at("AttendanceCnt") + 1);
    EXPECT_EQ(at("Deer_Have_Purchased0"), at("Deer_Earned_Price0") + 1);
    EXPECT_EQ(at("Deer_Gift_Buff0"), at("Deer_Earned_Price0") + 2);
    // Chain stores have neither flag nor buff, so their prices follow one another directly.
    EXPECT_EQ(at("ChainStore_Earned_Price1"), at("ChainStore_Earned_Price0") + 1);
    EXPECT_EQ(at("EndTime_AutoClick"), at("ChainStore_Earned_Price7") + 1);
    EXPECT_EQ(recording.keys.back(), "<flush>");
    EXPECT_EQ(recording.keys[recording.keys.size() - 2], "Tutorial_SavePoint");
    // One write per stored key: 4 + 11 x 6 + 14 x 2 + 4 + 57 values + 49 flags + 38 buffs + 4, and the flush.
    EXPECT_EQ(recording.keys.size(), 4u + 66u + 28u + 4u + 57u + 49u + 38u + 4u + 1u);
    // The recorder is a local and ends with this body, so the services must point at the fixture's
    // store again before teardown.
    GameServices::Provide({.preferences = &prefs, .localization = &localization, .webTime = &webTime});
}

TEST_F(CloudSaveEditorTest, AGameSurvivesTheRecordIntoAnotherStore) {
    prefs.SetDouble(SaveKey::Teddy, 1.5e20);
    prefs.SetInt(SaveKey::GoldenMana, 9);
    prefs.SetInt(SaveKey::Indexed(SaveKey::AlbaLv, 0), 30);
    prefs.SetInt(SaveKey::Indexed(SaveKey::AlbaMadeGiftCnt, 0), 1234);
    prefs.SetDouble(SaveKey::Indexed(SaveKey::ChainStore_Earned_Price, 7), 9.87654321012345e23);
    prefs.SetFloat(SaveKey::Indexed(SaveKey::Factory_Gift_Buff, 10), 20.0f);
    StartToPlay();
    const std::string json = CloudSaveEditor().GetSaveData().ToJson();
    // Taken right after the record with no frame between, so it is the amount the record was made
    // from.
    const double till = assets().GetAssetEarnedPrice(eAssetType::ChainStore, 7);

    // With the store emptied, the values checked below can only come from the JSON.
    prefs.DeleteAll();
    CloudSaveEditor().WriteData(CloudSaveData::FromJson(json));
    EXPECT_TRUE(save().IsSavePaused());
    const double written = prefs.GetDouble(SaveKey::Indexed(SaveKey::ChainStore_Earned_Price, 7));
    // Fifteen digits round by at most 5e-15 of the value, so 1e-14 leaves room for that and for
    // the rounding of the division.
    EXPECT_NEAR(written / till, 1.0, 1e-14);
    // WriteData leaves saving paused, so the caller has to lift the pause.
    save().SetSavePause(false);
    // The reload makes the game read the store afresh; without it the checks could pass on values
    // still held in memory.
    runtime->Scenes().ReloadActiveScene();
    RunSeconds(GAME_START_SECONDS);
    EXPECT_EQ(save().Teddy(), 1.5e20);
    EXPECT_EQ(save().GoldenMana(), 9);
    EXPECT_EQ(assets().Alba(0).Level(), 30);
    EXPECT_EQ(assets().Alba(0).MadeGiftCnt(), 1234);
    EXPECT_EQ(assets().GetAssetGiftBuff(eAssetType::Factory, 10), 20.0f);
}

}  // namespace
