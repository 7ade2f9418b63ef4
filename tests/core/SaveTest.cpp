/*
 * Runs a started game against the fixture's store and checks how Save computes, loads, writes and
 * clears the player's progress. Values put into prefs before StartGame are picked up by the start;
 * values put there later need a call to Load. A test then changes the state through save() and
 * assets(), lets timers run with RunSeconds or Step, and compares memory with the store. Writing
 * and flushing are separate steps: a written value can be read from prefs at once, while
 * DropUnflushed discards what no flush has secured, so a value found after it was really saved.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "core/GameManager.h"
#include "core/SaveKey.h"
#include "support/GameFixture.h"
#include "time/TimeManager.h"

namespace {

class SaveTest : public GameFixture {};

TEST_F(SaveTest, SantaFormulasAtWorkedLevels) {
    StartGame();
    struct Case {
        int level;
        double click;
        double cost;
    };
    // The tap worth follows 0.07 * level * 1.02^level + level + 1: level 10 gives 0.853 + 11 =
    // 11.853, and level 0 gives exactly 1. A cost of 0 marks a row whose price is not compared.
    const Case cases[] = {
        {0, 1.0, 100.0}, {10, 11.853, 140.68}, {100, 0.07 * 100 * std::pow(1.02, 100) + 101, 0}};
    for (const Case& c : cases) {
        save().SantaLevel = c.level;
        EXPECT_NEAR(save().SantaClick(), c.click, 5e-4) << "level " << c.level;
        if (c.cost > 0) {
            EXPECT_NEAR(save().SantaCost(), c.cost, 5e-3) << "level " << c.level;
        }
    }
    save().SantaLevel = 0;
    EXPECT_EQ(save().SantaCost(), 100.0);  // exactly
}

TEST_F(SaveTest, TapBonusFactorIsSinglePrecisionWidened) {
    StartGame();
    prefs.SetInt("AlbaLv0", 20);
    prefs.SetInt("AlbaLv1", 25);
    save().Load();
    // Workers 0 and 1 at level 20 or more add 10 % + 20 %.
    const float factor = 1.0f + 30.0f * 0.01f;
    // Santa is at level 0, where a tap is worth 1.0, so the result is the bonus factor itself.
    // Worked out in float it is about 1.29999995, which stays different from the double 1.3 after
    // widening; computing the factor in double would change the payout.
    EXPECT_EQ(save().GPCwithBuff(), 1.0 * static_cast<double>(factor));
    EXPECT_NE(save().GPCwithBuff(), 1.3);
}

TEST_F(SaveTest, LoadReadsEveryStoredField) {
    // 1e48 is beyond the range of a float, so the gold has to stay a double all the way from the
    // store to the getter.
    prefs.SetDouble("Teddy", 1e48);
    prefs.SetInt("Mana", 12);
    prefs.SetInt("GoldenMana", 3);
    prefs.SetInt("SantaLv", 42);
    prefs.SetInt("SawAdCnt", 7);
    prefs.SetDouble("Deer_Earned_Price2", 5.5);
    prefs.SetFloat("Deer_Gift_Buff2", 5.0f);
    prefs.SetInt("AlbaLv4", 9);
    StartGame();
    EXPECT_EQ(save().Teddy(), 1e48);
    EXPECT_EQ(save().Mana(), 12);
    EXPECT_EQ(save().GoldenMana(), 3);
    EXPECT_EQ(save().SantaLevel, 42);
    EXPECT_EQ(save().sawAdCnt, 7);
    EXPECT_EQ(assets().GetAssetEarnedPrice(eAssetType::Deer, 2), 5.5);
    EXPECT_EQ(assets().GetAssetGiftBuff(eAssetType::Deer, 2), 5.0f);
    EXPECT_EQ(assets().Alba(4).Level(), 9);
}

TEST_F(SaveTest, NonFiniteStoredGoldLoadsAsDefaultAndIsLogged) {
    prefs.SetDouble("Teddy", std::numeric_limits<double>::infinity());
    prefs.SetDouble("Factory_Earned_Price1", std::nan(""));
    prefs.SetInt("Mana", 5);
    StartGame();
    EXPECT_EQ(save().Teddy(), 0.0);
    EXPECT_EQ(assets().GetAssetEarnedPrice(eAssetType::Factory, 1), 0.0);
    // A damaged number costs its own field and nothing else: the mana stored beside it still
    // loads.
    EXPECT_EQ(save().Mana(), 5);
    int errors = 0;
    for (const auto& line : log) {
        errors += line.find("not a finite number") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(errors, 2);
}

TEST_F(SaveTest, FirstAutoSaveAfterTwentySecondsThenEveryMinute) {
    StartGame();
    RunSeconds(19.9);
    EXPECT_EQ(CountLog("auto saved!"), 0);
    // The clock now stands at 20.1 s, just past the first save; the next 60 s lead to 80.1 s, just
    // past the second at 80 s.
    RunSeconds(0.2);
    EXPECT_EQ(CountLog("auto saved!"), 1);
    RunSeconds(60.0);
    EXPECT_EQ(CountLog("auto saved!"), 2);
}

TEST_F(SaveTest, AReloadSchedulesASecondMinuteSave) {
    StartGame();
    RunSeconds(30.0);  // first save at 20 s
    runtime->Scenes().ReloadActiveScene();
    RunSeconds(0.1);
    const int before = CountLog("auto saved!");
    // The survivor keeps its 80 s, 140 s ... repeat; the reload adds one at 50 s, 110 s ...
    RunSeconds(120.0);
    // The window runs from about 30 s to 150 s and holds the saves at 50, 80, 110 and 140 s. With
    // a single schedule there would be two.
    EXPECT_EQ(CountLog("auto saved!") - before, 4);
}

TEST_F(SaveTest, AutoSaveFlushesEveryValue) {
    StartGame();
    // With false the gold changes in memory and is not written, so the amount found in the store
    // further down must come from the timed save.
    save().AddTeddy(1234.5, false);
    save().AddMana(3);
    save().SantaLevel = 8;
    const int flushes = prefs.FlushCount();
    RunSeconds(20.1);
    EXPECT_GT(prefs.FlushCount(), flushes);
    prefs.DropUnflushed();
    EXPECT_EQ(prefs.GetDouble("Teddy"), 1234.5);
    EXPECT_EQ(prefs.GetInt("Mana"), 3);
    EXPECT_EQ(prefs.GetInt("SantaLv"), 8);
    // None of these three was touched by the test: a full save also writes values that still have
    // their defaults.
    EXPECT_TRUE(prefs.HasKey("LastPlayTime"));
    EXPECT_TRUE(prefs.HasKey("AchievementGetRewardStep13"));
    EXPECT_TRUE(prefs.HasKey("ChainStore_Earned_Price7"));
}

TEST_F(SaveTest, GoingToTheBackgroundSavesReturningDoesNot) {
    StartGame();
    RunSeconds(1.0);
    save().AddTeddy(77.0, false);
    runtime->SetPaused(true);
    // The store is examined after one more frame, so the save has to be complete by the end of the
    // first frame after the pause.
    runtime->Step(FRAME);
    prefs.DropUnflushed();
    EXPECT_EQ(prefs.GetDouble("Teddy"), 77.0);

    save().AddTeddy(1.0, false);
    // The gold added just above is unsaved at this point, so there would be something to write;
    // coming back must still not flush.
    const int flushes = prefs.FlushCount();
    runtime->SetPaused(false);
    runtime->Step(FRAME);
    EXPECT_EQ(prefs.FlushCount(), flushes);
}

TEST_F(SaveTest, QuitSaves) {
    StartGame();
    save().AddTeddy(5.0, false);
    runtime->Quit();
    runtime->Step(FRAME);
    prefs.DropUnflushed();
    EXPECT_EQ(prefs.GetDouble("Teddy"), 5.0);
}

TEST_F(SaveTest, ManaReportsTheBalanceToItsAchievementOnAddOnly) {
    StartGame();
    save().AddMana(10);
    save().AddMana(3);
    auto& item = save().GetAchievementData().Item(eAchievementConditionType::HaveMana);
    EXPECT_EQ(save().Mana(), 13);
    // The achievement receives the new balance, not the amount added: 10 and then 13 leave the
    // count at 13, where adding up the reports would give 23. Spending reports nothing, so the
    // count keeps the highest balance reached here while the mana drops to 8.
    EXPECT_EQ(item.ValueCount(), 13);
    save().SubtractMana(5);
    EXPECT_EQ(save().Mana(), 8);
    EXPECT_EQ(item.ValueCount(), 13);
    EXPECT_EQ(prefs.GetInt("Mana"), 8);

    save().AddGoldenMana(4);
    EXPECT_EQ(save().GetAchievementData().Item(eAchievementConditionType::HaveGoldenMana).ValueCount(), 4);
}

// Mana and golden mana are written the moment they change, without waiting for a save; the flush
// comes with the next save.
TEST_F(SaveTest, ManaChangesAreWrittenToTheStoreAtOnce) {
    StartGame();
    struct Step {
        const char* what;
        void (Save::*change)(int);
        int by;
        const char* key;
        int stored;
    };
    // The rows build on one another and must keep their order: mana goes 0, 7, 5 and golden mana
    // 0, 3, 2.
    const Step steps[] = {
        {"add mana", &Save::AddMana, 7, "Mana", 7},
        {"subtract mana", &Save::SubtractMana, 2, "Mana", 5},
        {"add golden mana", &Save::AddGoldenMana, 3, "GoldenMana", 3},
        {"subtract golden mana", &Save::SubtractGoldenMana, 1, "GoldenMana", 2},
    };
    const int flushes = prefs.FlushCount();
    for (const Step& s : steps) {
        (save().*s.change)(s.by);
        // The default of -1 tells a missing key from a stored amount.
        EXPECT_EQ(prefs.GetInt(s.key, -1), s.stored) << s.what;
    }
    EXPECT_EQ(prefs.FlushCount(), flushes);
}

TEST_F(SaveTest, ManaChangesRefreshTheReadOuts) {
    StartGame();
    int refreshes = 0;
    // Golden mana has no event of its own here; both currencies raise manaChanged, once for each
    // change.
    GameManager::Instance()->manaChanged.AddListener([&] { ++refreshes; });
    save().AddMana(1);
    save().SubtractMana(1);
    save().AddGoldenMana(1);
    save().SubtractGoldenMana(1);
    EXPECT_EQ(refreshes, 4);
}

TEST_F(SaveTest, CurrenciesAreNeverClamped) {
    StartGame();
    // Subtracting does not check that the player can pay: the balance goes negative and is even
    // stored that way. Code that sells something has to compare the price with the balance first.
    save().SubtractTeddy(10.0, true);
    save().SubtractMana(2);
    EXPECT_EQ(save().Teddy(), -10.0);
    EXPECT_EQ(prefs.GetDouble("Teddy"), -10.0);
    EXPECT_EQ(save().Mana(), -2);
}

TEST_F(SaveTest, GoldStopsAtTheLargestFiniteAmountAndIsStoredFinite) {
    StartGame();
    constexpr double MAX_GOLD = std::numeric_limits<double>::max();
    save().AddTeddy(1e308, true);
    // The plain sum of 2e308 is above the largest double, about 1.8e308, and would become
    // infinity, a value that Load throws away as damaged.
    save().AddTeddy(1e308, true);
    EXPECT_EQ(save().Teddy(), MAX_GOLD);
    EXPECT_EQ(prefs.GetDouble("Teddy"), MAX_GOLD);
    // The largest amount pays the largest price and leaves nothing.
    save().SubtractTeddy(MAX_GOLD, true);
    EXPECT_EQ(save().Teddy(), 0.0);
    // The first step reaches -1e308, the second would pass the negative end and stops there, and
    // the third must not move it.
    for (int i = 0; i < 3; ++i) {
        save().SubtractTeddy(1e308, false);
    }
    EXPECT_EQ(save().Teddy(), -MAX_GOLD);
}

TEST_F(SaveTest, AnInfiniteOrNaNGoldChangeIsRefusedAndLogged) {
    StartGame();
    constexpr double INF = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        void (Save::*change)(double, bool);
        double amount;
    };
    const Case cases[] = {
        {"a tap worth +Inf", &Save::AddTeddy, INF},
        {"an upgrade costing +Inf, which would leave Inf - Inf = NaN", &Save::SubtractTeddy, INF},
        {"a NaN amount", &Save::AddTeddy, std::nan("")},
        {"a -Inf amount", &Save::AddTeddy, -INF},
    };
    // A balance other than 0 shows that a refused change leaves the gold alone instead of
    // resetting it.
    save().AddTeddy(250.0, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        (save().*c.change)(c.amount, true);
        EXPECT_EQ(save().Teddy(), 250.0);
        EXPECT_EQ(prefs.GetDouble("Teddy"), 250.0);
        // The store is compared too, because the true argument asks for an immediate write.
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].find("refused"), std::string::npos) << log[0];
    }
}

TEST_F(SaveTest, IntCountersStopAtTheEndsOfTheIntRange) {
    StartGame();
    constexpr int MAX = std::numeric_limits<int>::max();
    constexpr int MIN = std::numeric_limits<int>::min();
    using T = eAchievementConditionType;
    auto item = [this](T type) -> AchievementItemData& { return save().GetAchievementData().Item(type); };
    struct Case {
        const char* what;
        // A std::function can hold state of its own. The case with two workers uses this: its
        // counter sends the first call to worker 0 and the second to worker 1, so each worker
        // stays within the range and it is their total that would overflow.
        std::function<void(int)> change;
        std::function<int()> result;
        int expected;
    };
    // Each change is made twice by the largest int on a fresh game: the second one would wrap round.
    const Case cases[] = {
        {"mana", [&](int n) { save().AddMana(n); }, [&] { return save().Mana(); }, MAX},
        {"stored mana", [&](int n) { save().AddMana(n); }, [&] { return prefs.GetInt("Mana"); }, MAX},
        {"mana reported", [&](int n) { save().AddMana(n); }, [&] { return item(T::HaveMana).ValueCount(); },
         MAX},
        {"spent mana", [&](int n) { save().SubtractMana(n); }, [&] { return save().Mana(); }, MIN},
        {"golden mana", [&](int n) { save().AddGoldenMana(n); }, [&] { return save().GoldenMana(); }, MAX},
        {"spent golden mana", [&](int n) { save().SubtractGoldenMana(n); },
         [&] { return save().GoldenMana(); }, MIN},
        {"advertisement progress", [&](int n) { item(T::Ads).AddValue(n); },
         [&] { return item(T::Ads).ValueCount(); }, MAX},
        {"gifts made by a worker", [&](int n) { assets().Alba(0).AddMadeGiftCnt(n); },
         [&] { return assets().Alba(0).MadeGiftCnt(); }, MAX},
        {"gifts made by two workers",
         [&, worker = 0](int n) mutable { assets().Alba(worker++).AddMadeGiftCnt(n); },
         [&] { return assets().GetTotalMadeGiftCnt(); }, MAX},
    };
    for (const Case& c : cases) {
        // Emptying the store and loading again brings the counters in memory back to their
        // defaults, so no case starts from the limit the previous one reached. Spending, for
        // instance, goes from 0 to -2147483647 and then stops at MIN.
        prefs.DeleteAll();
        save().Load();
        c.change(MAX);
        c.change(MAX);
        EXPECT_EQ(c.result(), c.expected) << c.what;
    }
    save().sawAdCnt = MAX;
    save().SaveShowAdCnt();
    EXPECT_EQ(prefs.GetInt("SawAdCnt"), MAX);
}

TEST_F(SaveTest, PausedSavingWritesOnlySantasLevel) {
    StartGame();
    save().AddTeddy(9.0, false);
    save().SantaLevel = 3;
    save().SetSavePause(true);
    save().SaveAll();
    save().SaveMoney();
    save().SaveCEO();
    // The 9 gold was added without a write before the pause, so a key found here could only come
    // from one of the three save calls.
    EXPECT_FALSE(prefs.HasKey("Teddy"));
    EXPECT_EQ(prefs.GetInt("SantaLv"), 3);
}

TEST_F(SaveTest, ClearAllLeavesAFreshGameWithoutRestart) {
    StartGame();
    RunSeconds(3.0);
    save().AddTeddy(1e6, true);
    save().AddMana(9);
    assets().Alba(0).LevelUp();
    assets().PurchaseAssetAndCheckHavePurchased(eAssetType::Deer, 0);
    save().SaveAll();

    save().AllDel();
    // SaveAll leaves the gold out while saving is paused, so the pause has to be off for the last
    // part of the test to find a written 0.
    save().SetSavePause(false);
    // The program keeps running, so the old progress has to vanish from memory as well as from the
    // store; the scene reload is the step that must bring this about.
    runtime->Scenes().ReloadActiveScene();
    RunSeconds(2.5);

    EXPECT_EQ(save().Teddy(), 0.0);
    EXPECT_EQ(save().Mana(), 0);
    EXPECT_EQ(assets().Alba(0).Level(), 0);
    EXPECT_FALSE(assets().IsAssetPurchased(eAssetType::Deer, 0));
    EXPECT_FALSE(prefs.GetBool("Deer_Have_Purchased0"));
    EXPECT_TRUE(TimeManager::Instance()->GameStarted());
    // The next full save writes the empty state.
    save().SaveAll();
    // The default of -1 separates a written zero from a key that is still missing after the clear.
    EXPECT_EQ(prefs.GetDouble("Teddy", -1.0), 0.0);
    EXPECT_EQ(prefs.GetInt("AlbaLv0", -1), -1);  // worker keys are written only when they change
}

TEST_F(SaveTest, DuplicateManagersAreDestroyedAndCallsReachTheFirst) {
    StartGame();
    Save* first = Save::Instance();
    engine::GameObject* copy = runtime->CreateObject("Save (copy)");
    copy->AddComponent<Save>();
    EXPECT_EQ(Save::Instance(), first);
    // The extra copy is marked at once but stays in the scene until the next frame, so Instance
    // must already answer with the first manager in between.
    EXPECT_TRUE(copy->IsDestroyPending());
    runtime->Step(FRAME);
    EXPECT_EQ(runtime->Find("Save (copy)"), nullptr);
    EXPECT_EQ(Save::Instance(), first);
}

TEST_F(SaveTest, SaveRewardWritesTheFlagAndFlushes) {
    StartGame();
    // The string passed in is itself the key of the flag. The call has to flush on its own, since
    // no other save runs before the unflushed writes are dropped.
    save().SaveReward("V37");
    prefs.DropUnflushed();
    EXPECT_TRUE(prefs.GetBool("V37"));
}

}  // namespace

namespace {

class SaveGoldPerSecTest : public GameFixture {};

TEST_F(SaveGoldPerSecTest, FollowsTheGiftPricesOfHiredWorkers) {
    StartGame();
    RunSeconds(2.1);
    EXPECT_EQ(save().GPS(), 0.0);
    assets().Alba(0).LevelUp();
    // A new level shows in the rate after SetAlbaTick has worked it out again, which is why the
    // call follows each change in this test.
    save().SetAlbaTick();
    // Worker 0 at level 1: 4000 gold a gift, one gift every 5 s.
    EXPECT_DOUBLE_EQ(save().GPS(), 4000.0 / 5.0);
    assets().PurchaseAssetAndCheckHavePurchased(eAssetType::Deer, 0);
    save().SetAlbaTick();
    // The first deer raises the gift price by 5 %, so the rate goes from 800 to 840 gold a second.
    EXPECT_DOUBLE_EQ(save().GPS(), 4000.0 * 1.05 / 5.0);
}

}  // namespace
