/*
 * Checks how taps fill the fever gauge, how reaching a threshold raises the level, and how time
 * drains both again. The tests start a game with StartPlay, drive the fever by direct taps or by
 * SetFeverLevel, and read the result mostly from the widgets on the screen. Taps steps no frames,
 * so the gauge loses nothing between taps; it drains while RunSeconds runs the game. Tap counts
 * can therefore be exact, while the timed tests look just before and just after the moment a level
 * ends.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GameManager.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Image.h"
#include "platform/engine/Slider.h"
#include "play/PlayScreenFixture.h"
#include "ui/SoundManager.h"
#include "ui/SpriteAnimation.h"

namespace {

class FeverTest : public PlayScreenFixture {
protected:
    void Taps(int count) {
        for (int i = 0; i < count; ++i) {
            fever().OnClicked();
        }
    }
    float Gauge() { return fever().slider_fever->Value(); }
    std::string CoefficientText() { return fever().txt_coefficient->GetText(); }
};

TEST_F(FeverTest, FiftyTapsFromRestReachLevelOneWithTheGaugeAtTen) {
    struct Case {
        int taps;
        int level;
        float gauge;
    };
    // The rows sit around the threshold of 50: tap 49 leaves the gauge at 49, tap 50 raises the
    // level and puts the gauge at 10 rather than 0, and tap 51 adds one to that.
    const Case cases[] = {{49, 0, 49.0f}, {50, 1, 10.0f}, {51, 1, 11.0f}};
    for (const Case& c : cases) {
        StartPlay();
        Taps(c.taps);
        EXPECT_EQ(fever().FeverLevel(), c.level) << c.taps << " taps";
        EXPECT_EQ(Gauge(), c.gauge) << c.taps << " taps";
        // Rebuilds the fixture so that the next row starts from rest. SetUp comes last because the
        // framework calls TearDown once more after the test.
        TearDown();
        SetUp();
    }
}

TEST_F(FeverTest, EachLevelNeedsItsGaugeAndShowsItsFactorUpToLevelMax) {
    StartPlay();
    const int baseFont = fever().txt_coefficient->fontSize;
    EXPECT_EQ(CoefficientText(), "<color=white>Level 0</color> x 1.0");
    struct Step {
        int taps;  // from the start of the level before
        int level;
        const char* text;
    };
    // Level 3, for example, takes 50 + 50 + 100 = 200 taps from rest.
    const Step steps[] = {
        {50, 1, "<color=white>Level 1</color> x 1.5"},    {50, 2, "<color=white>Level 2</color> x 2.0"},
        {100, 3, "<color=white>Level 3</color> x 2.5"},   {200, 4, "<color=white>Level 4</color> x 3.0"},
        {300, 5, "<color=white>Level 5</color> x 3.5"},   {400, 6, "<color=white>Level 6</color> x 4.0"},
        {600, 7, "<color=white>Level Max</color> x 5.0"},
    };
    for (const Step& s : steps) {
        // Stopping one tap short and then adding that tap catches a threshold that is off by one
        // in either direction.
        Taps(s.taps - 1);
        EXPECT_EQ(fever().FeverLevel(), s.level - 1) << "one tap short of level " << s.level;
        Taps(1);
        EXPECT_EQ(fever().FeverLevel(), s.level);
        EXPECT_EQ(CoefficientText(), s.text);
    }
    EXPECT_EQ(fever().txt_coefficient->fontSize, baseFont + Fever::MAX_LEVEL_FONT_GROWTH);
    EXPECT_EQ(fever().FeverCoefficient(), 5.0);

    // At the top the gauge stays full under more taps, the count stands and the level stays.
    const int count = fever().CurrentTouchCnt();
    Taps(5);
    EXPECT_EQ(fever().FeverLevel(), 7);
    EXPECT_EQ(Gauge(), fever().slider_fever->MaxValue());
    EXPECT_EQ(fever().CurrentTouchCnt(), count);
}

TEST_F(FeverTest, TheLevelFollowsALanguageSwitchAtOnce) {
    StartPlay();
    Taps(50);
    ASSERT_EQ(CoefficientText(), "<color=white>Level 1</color> x 1.5");
    localization.SetTerm("ko", Fever::LEVEL_TERM, "레벨");
    GameManager::Instance()->SetLanguage("ko");
    // Gives the text a few frames to change, yet too little time for level 1 to drain away.
    RunSeconds(0.05);
    EXPECT_EQ(CoefficientText(), "<color=white>레벨 1</color> x 1.5");
}

TEST_F(FeverTest, AnUntouchedLevelSixGaugeEmptiesInAboutThirtyThreeSecondsThenLevelFiveStartsNearlyFull) {
    StartPlay();
    Taps(1);  // the first tap at rest starts the drain
    fever().SetFeverLevel(7);
    // Coming down from level 7 fills level 6 to one point below its 600.
    fever().SetFeverLevel(6);
    EXPECT_EQ(Gauge(), 599.0f);
    EXPECT_EQ(fever().DecreaseFeverCoef(), 18.0f);
    // 599 points at 18 a second last 33.3 s, so about 5 are left after 33.0 s and the level has
    // dropped by 33.5 s.
    RunSeconds(33.0);
    EXPECT_EQ(fever().FeverLevel(), 6);
    RunSeconds(0.5);
    EXPECT_EQ(fever().FeverLevel(), 5);
    // Level 5 starts at 399 and has drained for about 0.2 s at 15 a second, some 3 points; hence a
    // range, not one value.
    EXPECT_GT(Gauge(), 395.0f);
    EXPECT_LE(Gauge(), 399.0f);
    EXPECT_EQ(fever().DecreaseFeverCoef(), 15.0f);
    EXPECT_EQ(fever().txt_levelUpNeedCnt->GetText(), std::to_string(fever().CurrentTouchCnt()) + " / 400");
}

TEST_F(FeverTest, AFeverFadesLevelByLevelAndTheGaugeHidesWhenEmptyAtRest) {
    StartPlay();
    EXPECT_FALSE(fever()._content->ActiveSelf());
    Taps(50);
    EXPECT_TRUE(fever()._content->ActiveSelf());
    EXPECT_EQ(fever().FeverLevel(), 1);
    // Level 1 drains its 10 points at 3 a second, then level 0 starts from 49.
    RunSeconds(3.2);
    // 10 / 3 is 3.33 s: 3.2 s lies just before the drop and 3.4 s just after it.
    EXPECT_EQ(fever().FeverLevel(), 1);
    RunSeconds(0.2);
    EXPECT_EQ(fever().FeverLevel(), 0);
    EXPECT_GT(Gauge(), 48.0f);
    EXPECT_TRUE(fever()._content->ActiveSelf());
    // At 3 a second, 49 points last about 16.3 s.
    RunSeconds(16.5);
    EXPECT_FALSE(fever()._content->ActiveSelf());
    EXPECT_FALSE(fever().IsDraining());
    EXPECT_EQ(Gauge(), 0.0f);
    // The next tap starts a new fever.
    Taps(1);
    EXPECT_TRUE(fever()._content->ActiveSelf());
    EXPECT_TRUE(fever().IsDraining());
}

TEST_F(FeverTest, TheLevelSetsColoursDecorationLightsAndSpeeds) {
    StartPlay();
    struct Case {
        int level;
        float speed;  // music and fever decoration
        float lightSpeed;
    };
    const Case cases[] = {
        {0, 1.0f, 1.0f}, {1, 1.1f, 1.0f}, {4, 1.4f, 1.0f}, {5, 1.5f, 1.2f}, {7, 1.7f, 1.6f}};
    for (const Case& c : cases) {
        fever().SetFeverLevel(c.level);
        // A light shown for the first time starts on the next frame and must keep its speed.
        runtime->Step(FRAME);
        const size_t level = static_cast<size_t>(c.level);
        EXPECT_EQ(fever().img_sliderFill->color, fever().color_fillColorsToLevel[level]);
        EXPECT_EQ(fever().img_outLine->color, fever().color_outLineToLevel[level]);
        EXPECT_EQ(fever()._feverObj->ActiveSelf(), c.level >= 1);
        EXPECT_FLOAT_EQ(SoundManager::Instance()->bgmusic->pitch, c.speed) << "level " << c.level;
        EXPECT_FLOAT_EQ(fever().anim_feverObj->speed, c.speed) << "level " << c.level;
        // Light i is on from level i + 1, so level 4 shows lights 0 to 3. The speed is checked on
        // hidden lights too.
        for (size_t i = 0; i < fever()._lights.size(); ++i) {
            EXPECT_EQ(fever()._lights[i]->ActiveSelf(), static_cast<int>(i) < c.level) << "light " << i;
            EXPECT_FLOAT_EQ(fever().uiSprAnim_lights[i]->_speed, c.lightSpeed);
        }
    }
    // An empty list would pass the loop above unnoticed, so the number of lights is checked as
    // well.
    ASSERT_EQ(fever()._lights.size(), static_cast<size_t>(Fever::MAX_LEVEL));
}

}  // namespace
