/*
 * Taps the play screen and checks what each tap earns, which touches count, what the player sees
 * and hears, and how the gold reaches the store and the readouts. A tap pays a stored gold-per-tap
 * value times the fever factor, so a test that changes a level directly must call SetGPC before it
 * taps. Where only half of a tap is wanted, the fever or the click object is called without the
 * screen. The last test adds up what the hired workers earn per second.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/SaveKey.h"
#include "economy/AssetData.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Slider.h"
#include "play/GoldPerSec.h"
#include "play/PlayScreenFixture.h"

namespace {

class ClickTest : public PlayScreenFixture {};

TEST_F(ClickTest, ATapPaysTheStoredGoldPerTapTimesTheFeverFactor) {
    struct Case {
        int santaLevel;
        int worker0Level;  // 20 and more adds its 10 % tap bonus
        int feverLevel;
        double expected;
        double tolerance;
    };
    // At level 0 a tap pays 1 gold, and fever level 7 makes it 5. The third case gives 11.853 x
    // 1.1 x 2.5, about 32.596; its tolerance covers the rounded factors.
    const Case cases[] = {
        {0, 0, 0, 1.0, 0.0},
        {0, 0, 7, 5.0, 0.0},
        // 11.8533 × the single-precision 1.1, at the level-3 factor 2.5.
        {10, 20, 3, 11.853 * 1.1 * 2.5, 2e-3},
    };
    StartPlay();
    for (const Case& c : cases) {
        save().SantaLevel = c.santaLevel;
        prefs.SetInt("AlbaLv0", c.worker0Level);
        // The order matters: Load takes the worker's level from prefs, and SetGPC then works out
        // the tap value from both levels.
        assets().Load();
        save().SetGPC();
        fever().SetFeverLevel(c.feverLevel);
        const double before = save().Teddy();
        Tap(FREE_POINT);
        EXPECT_NEAR(save().Teddy() - before, c.expected, c.tolerance)
            << "Santa level " << c.santaLevel << ", fever level " << c.feverLevel;
    }
}

TEST_F(ClickTest, AStoredSantaLevelThatNoPlayReachesLoadsAsZero) {
    // At level 100000 one tap would pay +Inf, and the next upgrade would leave Inf - Inf = NaN.
    prefs.SetInt(SaveKey::SantaLv, 100000);
    StartPlay();
    EXPECT_EQ(save().SantaLevel, 0);
    Tap(FREE_POINT);
    // Exactly 1 gold, the pay of level 0, so the rejected level left no trace in the tap value.
    EXPECT_EQ(save().Teddy(), 1.0);
}

TEST_F(ClickTest, ATapWorthInfinityIsRefusedAndTheGoldStaysFinite) {
    StartPlay();
    save().AddTeddy(40.0, false);
    // Set on the running game, since a stored level this high would be loaded as 0.
    save().SantaLevel = 100000;
    save().SetGPC();
    ASSERT_TRUE(std::isinf(click().GPC()));
    Tap(FREE_POINT);
    // Long enough for the regular write of the gold, so the store is checked as well as the value
    // in memory.
    RunSeconds(0.4);
    EXPECT_EQ(save().Teddy(), 40.0);
    EXPECT_EQ(prefs.GetDouble(SaveKey::Teddy), 40.0);
}

TEST_F(ClickTest, ATapThatFillsTheGaugeIsPaidAtTheOldLevel) {
    StartPlay();
    // These calls feed the gauge without paying. The real tap that follows is the fiftieth and
    // raises the level to 1.
    for (int i = 0; i < 49; ++i) {
        fever().OnClicked();
    }
    const double before = save().Teddy();
    Tap(FREE_POINT);
    EXPECT_EQ(fever().FeverLevel(), 1);
    EXPECT_EQ(save().Teddy() - before, 1.0);
    Tap(FREE_POINT);
    // The tap that raised the level paid 1.0; the next one is the first to get the level-1 factor
    // of 1.5.
    EXPECT_EQ(save().Teddy() - before, 1.0 + 1.5);
}

TEST_F(ClickTest, OnlyTheFirstThreeOfFourNewFingersEarn) {
    StartPlay();
    engine::Input& input = runtime->GetInput();
    for (int finger = 0; finger < 4; ++finger) {
        // All four fingers go down before the same step, 60 units apart; with 1 gold per tap only
        // three are paid.
        input.TouchDown(finger, {FREE_POINT.x + 60.0f * finger, FREE_POINT.y});
    }
    runtime->Step(FRAME);
    EXPECT_EQ(save().Teddy(), 3.0);
    // Held fingers do not earn again; only a new touch does.
    runtime->Step(FRAME);
    EXPECT_EQ(save().Teddy(), 3.0);
}

TEST_F(ClickTest, ATouchOnAControlEarnsNothing) {
    StartPlay();
    const engine::Vec2 menuButton =
        runtime->Find("MainMenuUI/_menuOnBtn")->GetComponent<engine::RectTransform>()->ScreenRect().Center();
    Tap(menuButton);
    EXPECT_EQ(save().Teddy(), 0.0);
    // Without this, a tap that missed the button and was lost would pass the gold check too.
    ASSERT_TRUE(mainMenu().IsOpeningPanel()) << "the tap reached the button";
    // The open menu panel is a control too, wherever the player touches it.
    Tap({FREE_POINT.x, 100.0f});
    EXPECT_EQ(save().Teddy(), 0.0);
    Tap(FREE_POINT);
    EXPECT_EQ(save().Teddy(), 1.0);
}

TEST_F(ClickTest, ATapShowsTheFloatingAmountTheTouchEffectAndTheSound) {
    StartPlay();
    const engine::Vec2 at{900.0f, 420.0f};
    runtime->GetInput().TouchDown(0, at);
    runtime->Step(FRAME);
    engine::Text& score = *click().gpcScore;
    EXPECT_EQ(score.GetText(), "+1");
    EXPECT_EQ(score.color.a, 1.0f);
    EXPECT_EQ(audio.CountOf("effect_touch"), 1);

    ASSERT_EQ(particles.Played().size(), 1u);
    const auto& pool = ParticleManager::Instance()->Pool(ePARTICLE::TouchEffect);
    ASSERT_FALSE(pool.empty());
    // The effect sits where the finger is, on the world plane the camera looks at.
    const engine::Vec3 effect = pool.front()->GetTransform().Position();
    const engine::Vec3 onScreen = runtime->MainCamera()->WorldToScreenPoint(effect);
    // Projecting the effect back to the screen must give the touched point, within half a pixel.
    EXPECT_NEAR(onScreen.x, at.x, 0.5f);
    EXPECT_NEAR(onScreen.y, at.y, 0.5f);

    // The amount fades over about half a second: around the middle at 0.25 s, gone at 0.55 s.
    RunSeconds(0.25);
    EXPECT_GT(score.color.a, 0.3f);
    EXPECT_LT(score.color.a, 0.7f);
    RunSeconds(0.3);
    EXPECT_EQ(score.color.a, 0.0f);
    // A new tap shows the amount at full opacity again.
    Tap(FREE_POINT);
    EXPECT_EQ(score.color.a, 1.0f);
}

TEST_F(ClickTest, AnAutoClickEarnsTheStoredGoldPerTapWithoutFeedingTheFever) {
    StartPlay();
    // A finger's tap would pay 5 at this level, so the 1.0 below shows that the fever factor is
    // left out.
    fever().SetFeverLevel(7);
    const float gauge = fever().slider_fever->Value();
    click().AutoClicked();
    EXPECT_EQ(save().Teddy(), 1.0);
    EXPECT_EQ(fever().slider_fever->Value(), gauge);
}

TEST_F(ClickTest, TheReadoutsAndTheStoredGoldFollowWithinAFewTenthsOfASecond) {
    StartPlay();
    save().AddTeddy(1234567.0, false);
    Tap(FREE_POINT);
    // The fallback of -1 tells a stored 0 from a key that is not there.
    EXPECT_EQ(prefs.GetDouble(SaveKey::Teddy, -1.0), 0.0) << "a tap does not write the store itself";
    RunSeconds(0.35);
    // 1234567 plus the tap's 1; the readout below splits it into 1 M, 234 K and 568.
    EXPECT_EQ(prefs.GetDouble(SaveKey::Teddy, -1.0), 1234568.0);
    // Gold with up to three units and the currency, gold per tap with two and none; on their dark
    // backings the unit names take the light colour.
    EXPECT_EQ(TextAt("UI/Click/GoldPanel/goldDisplay"),
              "1<color=#00FF00>M</color>234<color=#00FF00>K</color>568G");
    EXPECT_EQ(TextAt("UI/Click/gpc"), "1 G / tap");
    EXPECT_EQ(TextAt("UI/Click/gpsDisplay"), "+0 G per sec");
    EXPECT_EQ(TextAt("UI/Click/totalAssetsEarnedCost"), "Asset earnings : 0 G");
}

class GoldPerSecTest : public PlayScreenFixture {};

TEST_F(GoldPerSecTest, CountsOnlyHiredWorkersAtTheirGiftPriceAndMakingSpeed) {
    // Only workers 0 and 1 are hired. Worker 2 keeps level 0 but has a price, which would show up
    // in the sum if it were counted.
    prefs.SetInt("AlbaLv0", 5);
    prefs.SetInt("AlbaLv1", 1);
    prefs.SetInt("AlbaMakeGiftLv1", 3);
    StartPlay();
    save().SetAlbaTick();
    const AlbaData& w0 = assets().Alba(0);
    const AlbaData& w1 = assets().Alba(1);
    ASSERT_GT(assets().Alba(2).AlbaTick(), 0.0) << "an unhired worker has a price that must not count";
    // Each worker brings the price of a gift divided by the seconds it takes to make one.
    const double perSecond = w0.AlbaTick() / w0.TimeToMakeGift(0) + w1.AlbaTick() / w1.TimeToMakeGift(0);
    EXPECT_DOUBLE_EQ(GoldPerSec::WorkersGoldPerSec(assets(), 1.0f), perSecond);
    // The second argument scales the whole sum; the refresh below runs without a booster and so
    // must match factor 1.
    EXPECT_DOUBLE_EQ(GoldPerSec::WorkersGoldPerSec(assets(), 2.0f), 2.0 * perSecond);

    GoldPerSec::RefreshGPS();
    EXPECT_DOUBLE_EQ(save().GPS(), perSecond);
}

}  // namespace
