// The gift gauges of the hired workers: making time, fullness, collection by touch, auto-sell, and the
// auto-click's flying coins.
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "core/ConvertUnit.h"
#include "economy/AlbaData.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "play/Click.h"
#include "ui/Popups.h"
#include "world/CoinObj.h"
#include "world/CoinSpawner.h"
#include "world/GiftGage.h"
#include "world/GiftObj.h"

namespace {

// Runs worker 0's gift gauge, and the flying coins, in a headless world and checks stored counts,
// labels, sprites and sounds. A gauge test writes the worker's levels and gift counts to the
// preferences, starts the world on them through Hire, advances time and then reads the gauge, the
// worker data and the gift object. Touches take the way of a real finger, from the gift's world
// position to a screen point to the input. The coin tests build a spawner of their own and count
// frames instead of seconds.
class GiftGageTest : public WorldFixture {
protected:
    // Worker 0 at make-gift level 1 makes a gift every 5 s, exactly representable, as is a 0.5 s frame.
    static constexpr double HALF_SECOND = 0.5;

    // A new program on a store that holds worker 0 hired with `waiting` gifts.
    void Hire(int keepGiftLv, int waiting) {
        // A second Hire in the same test finds the world already started and needs a new runtime.
        // The preferences carry over, so the keys below are overwritten on each call.
        if (started) {
            started = false;
            SetUpRuntimeAgain();
            UseWorldScene();
        }
        // Stored before StartWorld, so that the worker is already hired and holds these gifts when
        // the world comes up.
        SetStoredLevel(0, 1);
        prefs.SetInt(SaveKey::Indexed(SaveKey::AlbaMadeGiftCnt, 0), 0);
        prefs.SetInt(SaveKey::Indexed(SaveKey::AlbaMakeGiftLv, 0), 1);
        prefs.SetInt(SaveKey::Indexed(SaveKey::AlbaKeepGiftLv, 0), keepGiftLv);
        prefs.SetInt(SaveKey::Indexed(SaveKey::AlbaCollectableGiftCnt, 0), waiting);
        StartWorld();
    }

    GiftGage& Gage() { return *Alba(0)->Gage(); }
    AlbaData& Worker() { return assets().Alba(0); }
    GiftObj& Gift() { return *Alba(0)->Owner().FindChild("giftObj")->GetComponent<GiftObj>(); }

    // Steps frames of exactly `dt`, so that the progress adds up without rounding: ten steps of
    // 0.5 s are exactly 5 s.
    void Steps(int n, double dt) {
        for (int i = 0; i < n; ++i) {
            runtime->Step(dt);
        }
    }

    // Where the gift appears on the screen.
    engine::Vec2 GiftOnScreen() {
        const engine::Vec3 at = Gift().GetTransform().Position();
        // Input takes screen points, so the world position goes through the main camera and the
        // depth is dropped.
        const engine::Vec3 screen = runtime->MainCamera()->WorldToScreenPoint(at);
        return {screen.x, screen.y};
    }

    // Press and release fall in separate frames, so the game sees one after the other. The point
    // is taken once, before the press, so both land on the same spot.
    void TapGift() {
        const engine::Vec2 at = GiftOnScreen();
        runtime->GetInput().TouchDown(0, at);
        runtime->Step(FRAME);
        runtime->GetInput().TouchUp(0, at);
        runtime->Step(FRAME);
    }
};

TEST_F(GiftGageTest, AHiredWorkerShowsItsGaugeCountAndGift) {
    Hire(1, 3);
    ASSERT_NE(Alba(0)->Gage(), nullptr);
    EXPECT_TRUE(Gage().Owner().ActiveInHierarchy());
    EXPECT_TRUE(Gift().Owner().ActiveInHierarchy());
    EXPECT_EQ(Gage().txt_collectableGiftCnt->GetText(), "3" + localization.Get("Count"));
    EXPECT_FLOAT_EQ(Gage().BoosterCoef(), 1.0f);
    // Hire gives a level to worker 0 alone, so workers 1 to 10 stay hidden.
    for (int i = 1; i < 11; ++i) {
        EXPECT_FALSE(Alba(i)->Owner().ActiveInHierarchy()) << i;
    }
}

// A gift is made only once the progress strictly exceeds the making time, sped up by the booster factor.
TEST_F(GiftGageTest, AGiftIsMadeWhenTheProgressStrictlyExceedsTheMakingTime) {
    struct Case {
        float coef;
        int stepsWithoutGift;
    };
    // Both rows reach exactly 5 s of progress: 10 x 0.5 s x 1 and 5 x 0.5 s x 2. At equality the
    // gauge is full but no gift is made.
    for (const Case c : {Case{1.0f, 10}, Case{2.0f, 5}}) {
        Hire(1, 0);
        Alba(0)->SetBoosterCoef(c.coef);
        Steps(c.stepsWithoutGift, HALF_SECOND);
        EXPECT_EQ(Worker().CollectableGiftCnt(), 0) << c.coef;
        EXPECT_FLOAT_EQ(Gage().img_fill->fillAmount, 1.0f) << "exactly at the making time: " << c.coef;
        // The step past the making time makes one gift and stores the count at once. The fill then
        // reads 0, so the surplus is not carried into the next gift.
        Steps(1, HALF_SECOND);
        EXPECT_EQ(Worker().CollectableGiftCnt(), 1) << c.coef;
        EXPECT_EQ(Worker().MadeGiftCnt(), 1) << c.coef;
        EXPECT_EQ(prefs.GetInt(SaveKey::Indexed(SaveKey::AlbaCollectableGiftCnt, 0), -1), 1) << c.coef;
        EXPECT_FLOAT_EQ(Gage().img_fill->fillAmount, 0.0f) << c.coef;
        EXPECT_EQ(Gage().txt_collectableGiftCnt->GetText(), "1" + localization.Get("Count"));
    }
}

// From the whole part of 80 % of the capacity the gift pulses and invites a touch; at the capacity the
// gauge stands full and makes nothing more.
TEST_F(GiftGageTest, NearlyFullFromEightyPercentAndFullAtTheCapacity) {
    struct Case {
        int keepGiftLv;
        int waiting;
        bool nearlyFull;
        bool full;
    };
    // Level 1 holds 10 gifts, so the gauge is nearly full from 8; level 6 holds 15, so from 12,
    // and 11 is not enough.
    const Case cases[] = {
        {1, 7, false, false},  {1, 8, true, false},  {1, 10, true, true},
        {6, 11, false, false}, {6, 12, true, false}, {6, 15, true, true},
    };
    for (const Case& c : cases) {
        Hire(c.keepGiftLv, c.waiting);
        const std::string label = std::to_string(c.keepGiftLv) + "/" + std::to_string(c.waiting);
        ASSERT_NE(Alba(0)->Gage(), nullptr) << label;
        // The icon shows just between the two thresholds: with 10 of 10 gifts it is gone, while
        // the pulse and the full sprite stay.
        EXPECT_EQ(Gage().clickIcon->ActiveSelf(), c.nearlyFull && !c.full) << label;
        EXPECT_EQ(Gift().IsExpanding(), c.nearlyFull) << label;
        EXPECT_EQ(Gage().img_fill->sprite, c.nearlyFull ? "gauge_gift_full" : "gauge_gift") << label;
        EXPECT_EQ(Gage().IsCollectableGiftMax(), c.full) << label;
        const int made = Worker().MadeGiftCnt();
        // Longer than two making times of 5 s, so a gauge that still runs has to make a gift in
        // it.
        RunSeconds(12.0);
        if (c.full) {
            EXPECT_EQ(Worker().MadeGiftCnt(), made) << label;
            EXPECT_FLOAT_EQ(Gage().img_fill->fillAmount, 1.0f) << label;
        } else {
            EXPECT_GT(Worker().MadeGiftCnt(), made) << label;
        }
    }
}

TEST_F(GiftGageTest, TouchingTheGiftCollectsEverythingAndStartsTheGaugeOver) {
    Hire(1, 10);
    ASSERT_TRUE(Gage().IsCollectableGiftMax());
    const double tick = Worker().AlbaTick();
    // Each gift pays one tick. With a tick of 0 the gold check below would hold even if the gifts
    // paid nothing.
    ASSERT_GT(tick, 0.0);
    const double gold = save().Teddy();
    // Cleared so that the counts below belong to this touch alone.
    audio.Clear();
    particles.Clear();
    TapGift();
    // The touch is also a tap of the main screen, worth the gold per tap.
    EXPECT_DOUBLE_EQ(save().Teddy(), gold + tick * 10.0 + UIManager::Instance()->_click->GPC());
    EXPECT_EQ(Worker().CollectableGiftCnt(), 0);
    EXPECT_EQ(Gage().txt_gold->GetText(), ConvertUnit::ConvertCash(tick * 10.0, 2, true));
    EXPECT_FALSE(Gage().IsCollectableGiftMax());
    EXPECT_FALSE(Gift().IsExpanding());
    // The pulse changes the gift's size, so the touch has to bring back the resting size, not keep
    // the one it was caught in.
    EXPECT_EQ(Gift().GetTransform().localScale.x, Gift().RestScale().x);
    EXPECT_EQ(Gage().img_fill->sprite, "gauge_gift");
    EXPECT_FALSE(Gage().clickIcon->ActiveSelf());
    EXPECT_EQ(particles.CountAt("ParticleManager/Coin"), 1);
    // The sounds are counted half a second after the touch, to give all three time to play.
    RunSeconds(0.5);
    EXPECT_EQ(audio.CountOf("effect_coin"), 3);
    // Making restarts from an empty gauge: the next gift comes 5 s after the collection.
    RunSeconds(4.0);
    // About 4.5 s after the touch nothing is made yet; a second later, at about 5.5 s, there is
    // one gift and not yet two.
    EXPECT_EQ(Worker().CollectableGiftCnt(), 0);
    RunSeconds(1.0);
    EXPECT_EQ(Worker().CollectableGiftCnt(), 1);
}

TEST_F(GiftGageTest, ATouchOverAControlOrWithoutGiftsCollectsNothing) {
    Hire(1, 4);
    // The blind takes the touch. The gold stays the same, so not even the gold per tap is earned
    // through it.
    UIManager::Instance()->_popups->SetBlindActive(true);
    const double gold = save().Teddy();
    TapGift();
    EXPECT_EQ(Worker().CollectableGiftCnt(), 4);
    EXPECT_DOUBLE_EQ(save().Teddy(), gold);
    UIManager::Instance()->_popups->SetBlindActive(false);

    // Empties the gauge directly and lets the effects of that collection end before the recorders
    // are cleared. The next gift is still seconds away, so the tap finds none.
    Gage().TouchedForGiftObj(true);
    RunSeconds(0.5);
    audio.Clear();
    particles.Clear();
    TapGift();
    RunSeconds(0.5);
    EXPECT_EQ(audio.CountOf("effect_coin"), 0);
    EXPECT_EQ(particles.CountAt("ParticleManager/Coin"), 0);
}

TEST_F(GiftGageTest, AutoSellCollectsOnlyFromTheAutoSellLevel) {
    // The rest of the test uses 15 as a literal, so it stops here if the level is a different one.
    ASSERT_EQ(GiftGage::AutoSellLevel(), 15);
    Hire(1, 3);
    Gage().SetAutoSell(true);
    EXPECT_EQ(Worker().CollectableGiftCnt(), 3) << "below the level gifts pile up";
    // Covers one making time of 5 s but not two, so the count goes from 3 to 4.
    RunSeconds(5.1);
    EXPECT_EQ(Worker().CollectableGiftCnt(), 4);
    // The level is raised on the worker data directly, so the gauge's check is called by hand
    // afterwards.
    while (Worker().Level() < 15) {
        Worker().LevelUp();
    }
    Gage().CheckAutoSellWhenLevelAchieveAutoSellLevel();
    EXPECT_EQ(Worker().CollectableGiftCnt(), 0) << "reaching the level collects at once";
    // Lets the sounds of the collection just made run out before the recorder is cleared, as the
    // automatic sales that follow are expected to be silent.
    RunSeconds(0.5);
    audio.Clear();
    const int made = Worker().MadeGiftCnt();
    RunSeconds(5.1);
    EXPECT_EQ(Worker().MadeGiftCnt(), made + 1);
    EXPECT_EQ(Worker().CollectableGiftCnt(), 0) << "every finished gift is sold";
    RunSeconds(0.5);
    EXPECT_EQ(audio.CountOf("effect_coin"), 0) << "silently";
    Worker().LevelUp();
    // The level is past the threshold by now, so it is the switch alone that keeps the next gift
    // from being sold.
    Gage().SetAutoSell(false);
    RunSeconds(5.1);
    EXPECT_EQ(Worker().CollectableGiftCnt(), 1);
    Gage().CheckAutoSellWhenLevelAchieveAutoSellLevel();
    EXPECT_EQ(Worker().CollectableGiftCnt(), 1) << "off, nothing is collected";
}

// Measures a coin's flight without a gauge or a worker, with a spawner made by hand from a
// template that is registered under a test name.
class CoinObjTest : public WorldFixture {
protected:
    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            runtime->Step(FRAME);
        }
    }

    static constexpr const char* COIN_TEMPLATE = "Test/Coin";

    CoinObj* PullCoin(engine::Vec3 from, engine::Vec3 target) {
        // The template is registered, and the spawner's fields are filled, before Init, so that
        // name, count and target are in place when it runs and the coin is pulled.
        runtime->GetResources().Register(COIN_TEMPLATE, [](engine::Runtime& rt, engine::GameObject* parent) {
            engine::GameObject* coin = rt.CreateObject("coin", parent);
            coin->AddComponent<CoinObj>();
            return coin;
        });
        engine::GameObject* targetObject = runtime->CreateObject("target");
        targetObject->GetTransform().localPosition = target;
        auto* spawner = runtime->CreateObject("CoinSpawner")->AddComponent<CoinSpawner>();
        spawner->_template = COIN_TEMPLATE;
        spawner->_maxCount = 2;
        spawner->trs_target = targetObject;
        spawner->Init();
        // Null if the pulled object is not a CoinObj, so the tests assert on the result before
        // they use it.
        return dynamic_cast<CoinObj*>(spawner->PullObj(from));
    }
};

// A fixed step a frame, whatever the frame time, and gone once nearer than 5 units.
TEST_F(CoinObjTest, ACoinStepsFifteenUnitsAFrameAndVanishesNearItsTarget) {
    StartWorld();
    // The coin starts at z 3 but flies at z 0: its first step still covers the full 15 units along
    // x.
    CoinObj* coin = PullCoin({0.0f, 0.0f, 3.0f}, {100.0f, 0.0f, 0.0f});
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->Target().x, 100.0f);
    runtime->Step(0.1);
    EXPECT_FLOAT_EQ(coin->GetTransform().Position().x, 15.0f);
    EXPECT_FLOAT_EQ(coin->GetTransform().Position().z, 0.0f);
    runtime->Step(0.001);
    EXPECT_FLOAT_EQ(coin->GetTransform().Position().x, 30.0f);
    // 30 + 3 x 15 = 75, and the next step gives 90. After that 10 units are left, less than a full
    // step.
    Steps(3);
    EXPECT_FLOAT_EQ(coin->GetTransform().Position().x, 75.0f);
    EXPECT_TRUE(coin->Owner().ActiveSelf()) << "25 units away";
    runtime->Step(FRAME);
    EXPECT_TRUE(coin->Owner().ActiveSelf()) << "10 units away";
    runtime->Step(FRAME);
    EXPECT_FALSE(coin->Owner().ActiveSelf()) << "arrived";
}

TEST_F(CoinObjTest, ACoinNearerThanFiveUnitsVanishesOnItsFirstFrame) {
    StartWorld();
    // 96 is 4 units from 100, inside the limit of 5 from the start.
    CoinObj* coin = PullCoin({96.0f, 0.0f, 0.0f}, {100.0f, 0.0f, 0.0f});
    ASSERT_NE(coin, nullptr);
    runtime->Step(FRAME);
    EXPECT_FALSE(coin->Owner().ActiveSelf());
}

}  // namespace
