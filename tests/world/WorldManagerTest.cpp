// The world figures follow the holdings at start, show and hide on request, and take the world speed.
#include "world/WorldManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "WorldFixture.h"
#include "core/Save.h"
#include "core/SaveKey.h"
#include "data/AlbaConfig.h"
#include "data/Config.h"
#include "platform/engine/Animator.h"
#include "platform/engine/ParticleSystem.h"
#include "ui/WorldPosUpDown.h"
#include "world/Snow.h"
#include "world/WorldSkillEffect.h"

namespace {

// Workers are left out because their animation speed comes from the booster, so the loops that
// check the world speed must skip them.
constexpr eAssetType ASSET_KINDS[] = {eAssetType::Deer,      eAssetType::TreeDeco, eAssetType::Interior,
                                      eAssetType::Happiness, eAssetType::Factory,  eAssetType::ChainStore};
// Workers are included so that a check on the shown figures also catches a worker that appears
// when only an asset should.
constexpr eAssetType ALL_KINDS[] = {eAssetType::Alba,      eAssetType::Deer,      eAssetType::TreeDeco,
                                    eAssetType::Interior,  eAssetType::Happiness, eAssetType::Factory,
                                    eAssetType::ChainStore};

// STEMS is indexed by the numeric value of the kind, so its entries must stand in enum order, and
// a value outside 0 to 6 would read past the array. For Deer and index 2 the stem becomes
// "Deer_Earned_Price" and SaveKey::Indexed adds the 2.
std::string EarnedKey(eAssetType type, int index) {
    static const char* const STEMS[] = {"",          "Deer",    "TreeDeco",  "Interior",
                                        "Happiness", "Factory", "ChainStore"};
    return SaveKey::Indexed(std::string(STEMS[ToInt(type)]) + "_Earned_Price", index);
}

class WorldManagerTest : public WorldFixture {
protected:
    // Every figure of every group that is shown.
    std::set<std::pair<eAssetType, int>> ShownFigures() {
        // Comparing the whole set finds a figure shown by mistake as well as a missing one. The
        // world must be started first, since the group pointers are used without a null check.
        std::set<std::pair<eAssetType, int>> shown;
        for (eAssetType kind : ALL_KINDS) {
            WorldObjectParent* group = World().GetWorldObjParent(kind);
            for (int i = 0; i < group->Count(); ++i) {
                if (Shown(kind, i)) {
                    shown.insert({kind, i});
                }
            }
        }
        return shown;
    }

    // The search has to return hidden snow too, because the snow test asks for it while it is
    // inactive.
    std::vector<Snow*> Snows() {
        std::vector<Snow*> snows;
        Find("World")->GetComponentsInChildren(snows);
        return snows;
    }

    // Reads the engine animator itself, not the figure's own AnimationSpeed(), so a speed that is
    // remembered but never passed on is noticed. The figure needs a "Body" child with an Animator.
    float BodyAnimatorSpeed(WorldObject* figure) {
        return figure->Owner().FindChild("Body")->GetComponent<engine::Animator>()->speed;
    }
};

TEST_F(WorldManagerTest, EveryGroupHoldsOneFigurePerItemOfItsKind) {
    StartWorld();
    const std::pair<eAssetType, int> counts[] = {
        {eAssetType::Alba, AlbaConfig::ALBA_CNT},        {eAssetType::Deer, Config::DEER_CNT},
        {eAssetType::TreeDeco, Config::TREE_DECO_CNT},   {eAssetType::Interior, Config::INTERIOR_CNT},
        {eAssetType::Happiness, Config::HAPPINESS_CNT},  {eAssetType::Factory, Config::FACTORY_CNT},
        {eAssetType::ChainStore, Config::CHAINSTORE_CNT}};
    for (const auto& [kind, count] : counts) {
        // An assertion, not an expectation, because the next line dereferences the group.
        ASSERT_NE(World().GetWorldObjParent(kind), nullptr) << ToInt(kind);
        EXPECT_EQ(World().GetWorldObjParent(kind)->Count(), count) << ToInt(kind);
    }
    // The kinds run from 0 to 6, so 7 and -1 are the nearest values outside on either side, and
    // both must give null instead of a neighbouring group.
    EXPECT_EQ(World().GetWorldObjParent(static_cast<eAssetType>(7)), nullptr);
    EXPECT_EQ(World().GetWorldObjParent(static_cast<eAssetType>(-1)), nullptr);
    EXPECT_EQ(Find("World/Santa")->GetComponent<WorldAlba>(), World().Santa());
}

TEST_F(WorldManagerTest, AFreshGameShowsSantaOnly) {
    StartWorld();
    EXPECT_TRUE(World().Santa()->Owner().ActiveInHierarchy());
    // ShownFigures walks the groups only, so the active Santa does not count here.
    EXPECT_TRUE(ShownFigures().empty());
}

TEST_F(WorldManagerTest, AtStartTheFiguresOfWhatTheStoreHoldsAreShownAndNoOthers) {
    // The stored state must be written before StartWorld, because the figures to show are chosen
    // from the holdings at the start.
    SetStoredLevel(0, 1);
    SetStoredLevel(4, 31);
    prefs.SetDouble(EarnedKey(eAssetType::Deer, 2), 50.0);
    prefs.SetDouble(EarnedKey(eAssetType::TreeDeco, 6), 1.0);
    prefs.SetDouble(EarnedKey(eAssetType::Interior, 12), 7.0);
    prefs.SetDouble(EarnedKey(eAssetType::Factory, 0), 3.0);
    prefs.SetDouble(EarnedKey(eAssetType::ChainStore, 7), 9.0);
    // A happiness item counts as owned only once its worker has the level for it.
    prefs.SetDouble(EarnedKey(eAssetType::Happiness, 4), 5.0);
    // Worker 0 has only level 1, so this item stays hidden despite its value, while worker 4 at
    // level 31 brings out item 4.
    prefs.SetDouble(EarnedKey(eAssetType::Happiness, 0), 5.0);
    // Sold items keep a zero value.
    prefs.SetDouble(EarnedKey(eAssetType::Deer, 3), 0.0);

    StartWorld();

    const std::set<std::pair<eAssetType, int>> expected{
        {eAssetType::Alba, 0},       {eAssetType::Alba, 4},      {eAssetType::Deer, 2},
        {eAssetType::TreeDeco, 6},   {eAssetType::Interior, 12}, {eAssetType::Factory, 0},
        {eAssetType::ChainStore, 7}, {eAssetType::Happiness, 4}};
    EXPECT_EQ(ShownFigures(), expected);
}

TEST_F(WorldManagerTest, LevelDecorationsFollowTheWorkersLevelMilestones) {
    struct Case {
        int level;
        bool first;
        bool second;
    };
    // The levels sit directly on both sides of each milestone, 99 and 100, then 149 and 150. Level
    // 400 checks that the decorations stay on far beyond them.
    const Case cases[] = {{1, false, false},  {99, false, false}, {100, true, false},
                          {149, true, false}, {150, true, true},  {400, true, true}};
    // Worker i carries case i, so a single start covers all six levels.
    for (int i = 0; i < 6; ++i) {
        SetStoredLevel(i, cases[i].level);
    }
    StartWorld();
    for (int i = 0; i < 6; ++i) {
        engine::GameObject& figure = Alba(i)->Owner();
        EXPECT_EQ(figure.FindChild("lvOpenObj1")->ActiveSelf(), cases[i].first) << "level " << cases[i].level;
        EXPECT_EQ(figure.FindChild("lvOpenObj2")->ActiveSelf(), cases[i].second)
            << "level " << cases[i].level;
    }

    // A level-up reaching the milestone shows the decoration when the worker screen asks.
    for (int level = 1; level < 100; ++level) {
        // Worker 0 was stored at level 1, so these 99 calls bring it to exactly 100, the first
        // milestone.
        assets().Alba(0).LevelUp();
    }
    World().Albas()->CheckLevelEvent(0);
    EXPECT_TRUE(Alba(0)->Owner().FindChild("lvOpenObj1")->ActiveSelf());
}

TEST_F(WorldManagerTest, ShowAndHideChangeOnlyTheFigureAsked) {
    StartWorld();
    for (eAssetType kind : ASSET_KINDS) {
        // Index 1 is used so that showing the first figure or the whole group by mistake would
        // fail the set comparison.
        World().ShowObj(kind, 1);
        EXPECT_EQ(ShownFigures(), (std::set<std::pair<eAssetType, int>>{{kind, 1}})) << ToInt(kind);
        World().HideObj(kind, 1);
        EXPECT_TRUE(ShownFigures().empty()) << ToInt(kind);
    }
    // Requests outside the groups change nothing.
    World().ShowObj(eAssetType::Deer, Config::DEER_CNT);
    // DEER_CNT above is one past the last deer and -1 is one before the first, so both ends of the
    // range are tried.
    World().ShowObj(eAssetType::Deer, -1);
    World().ShowObj(static_cast<eAssetType>(9), 0);
    EXPECT_TRUE(ShownFigures().empty());
}

TEST_F(WorldManagerTest, ShowingAHiredWorkerRunsItAtTheBoosterSpeed) {
    StartWorld();
    // The factor is set while worker 3 is still hidden, so the group has to keep it and apply it
    // when the worker is shown.
    World().Albas()->SetBoosterCoef(2.0f);
    assets().Alba(3).LevelUp();
    World().ShowObj(eAssetType::Alba, 3);
    EXPECT_TRUE(Shown(eAssetType::Alba, 3));
    EXPECT_FLOAT_EQ(BodyAnimatorSpeed(Alba(3)), 2.0f);
}

TEST_F(WorldManagerTest, TheBoosterSpeedReachesTheWorkersOnlyOnceTheGroupIsSetUp) {
    SetStoredLevel(1, 5);
    // A making-time booster that runs at the start hands its factor to the workers before the world is
    // set up; without one the start would hand them 1.
    prefs.SetString(SaveKey::EndTime_MakeGiftTimeBooster, "2999/01/01 00:00:00");
    StartGame();
    RunSeconds(0.1);
    // Before the world is set up the factor is only remembered...
    World().Albas()->SetBoosterCoef(2.0f);
    EXPECT_FLOAT_EQ(BodyAnimatorSpeed(Alba(1)), 1.0f);
    // ...and a hired worker takes it when it is shown at the game start.
    RunSeconds(2.0);
    // The test calls Init itself instead of using StartWorld, which lets it look at the animator
    // both before and after the set-up.
    World().Init();
    RunSeconds(0.1);
    EXPECT_FLOAT_EQ(BodyAnimatorSpeed(Alba(1)), 2.0f);

    World().Albas()->SetBoosterCoef(1.0f);
    // The loop covers workers that were never hired as well, so the factor must reach hidden
    // figures. No game time passes after the call, so it must take effect at once.
    for (int i = 0; i < AlbaConfig::ALBA_CNT; ++i) {
        EXPECT_FLOAT_EQ(Alba(i)->AnimationSpeed(), 1.0f) << i;
    }
    EXPECT_FLOAT_EQ(World().Santa()->AnimationSpeed(), 1.0f) << "Santa follows the fever, not the booster";
}

TEST_F(WorldManagerTest, TheWorldSpeedSetsSantaAndTheAssetsButLeavesTheWorkersToTheBooster) {
    SetStoredLevel(2, 5);
    prefs.SetDouble(EarnedKey(eAssetType::Deer, 0), 1.0);
    StartWorld();
    RunSeconds(0.1);
    // 1.5 differs from the normal speed of 1, so a figure that was passed over can be told from
    // one that was set.
    World().SetAnimationSpeedToAll(1.5f);

    EXPECT_FLOAT_EQ(BodyAnimatorSpeed(World().Santa()), 1.5f);
    // The deer's motion is driven by WorldPosUpDown, so its coefficient is checked in place of an
    // animator speed.
    EXPECT_FLOAT_EQ(
        Figure(eAssetType::Deer, 0)->Owner().FindChild("Body")->GetComponent<WorldPosUpDown>()->_speedCoef,
        1.5f);
    for (eAssetType kind : ASSET_KINDS) {
        for (int i = 0; i < World().GetWorldObjParent(kind)->Count(); ++i) {
            // Only deer 0 is owned here, so this also requires hidden figures to take the speed,
            // ready for when they are shown.
            EXPECT_FLOAT_EQ(Figure(kind, i)->AnimationSpeed(), 1.5f) << ToInt(kind) << " " << i;
        }
    }
    EXPECT_FLOAT_EQ(BodyAnimatorSpeed(Alba(2)), 1.0f);
}

// A speed of 1.05 lies between no fever and level 1 and must not bring snow. From level 1 to level
// 7 the size grows by 0.3, which is 0.05 a level if the steps are even, and the rate drops by 18,
// or 3 a level.
TEST_F(WorldManagerTest, SnowFallsOnlyAboveTheFeverThresholdBiggerAndSparserAsItRises) {
    struct Case {
        float speed;
        bool shown;
        float startSize;
        float emissionRate;
    };
    // Fever level n gives speed 1 + 0.1 n; no fever gives 1.
    const Case cases[] = {{1.0f, false, 0.0f, 0.0f},
                          {1.05f, false, 0.0f, 0.0f},
                          {1.0f + 0.1f * 1, true, 0.325f, 28.5f},
                          {1.0f + 0.1f * 7, true, 0.625f, 10.5f}};
    StartWorld();
    // Without this the loops below would pass on an empty list and check nothing.
    ASSERT_FALSE(Snows().empty());
    for (Snow* snow : Snows()) {
        EXPECT_FALSE(snow->Owner().ActiveSelf()) << "the game start hides the snow";
    }
    for (const Case& c : cases) {
        World().SetAnimationSpeedToAll(c.speed);
        for (Snow* snow : Snows()) {
            EXPECT_EQ(snow->Owner().ActiveSelf(), c.shown) << c.speed;
            // Hidden snow has no expected size or rate; the zeros in those cases only fill the
            // struct.
            if (c.shown) {
                const auto* particles = snow->Owner().GetComponent<engine::ParticleSystem>();
                // The speeds are built in single precision, so values derived from them can be off
                // by a rounding error and need a tolerance.
                EXPECT_NEAR(particles->startSize, c.startSize, 1e-5f) << c.speed;
                EXPECT_NEAR(particles->emissionRate, c.emissionRate, 1e-4f) << c.speed;
            }
        }
    }
}

TEST_F(WorldManagerTest, TheTapBoosterEffectsShowAndHideOnTheirOwn) {
    StartWorld();
    WorldSkillEffect* effect = World().SkillEffect();
    engine::GameObject* twice = Find("World/SkillEffect/2xEffect");
    engine::GameObject* fivefold = Find("World/SkillEffect/5xEffect");
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(twice->ActiveSelf());
    EXPECT_FALSE(fivefold->ActiveSelf());
    effect->SetActive5x(true);
    EXPECT_TRUE(fivefold->ActiveSelf());
    EXPECT_FALSE(twice->ActiveSelf());
    // Both effects are on for a moment before 5x goes off, which shows that ending one leaves the
    // other running.
    effect->SetActive2x(true);
    effect->SetActive5x(false);
    EXPECT_TRUE(twice->ActiveSelf());
    EXPECT_FALSE(fivefold->ActiveSelf());
}

TEST_F(WorldManagerTest, AReloadedSceneBringsOneFreshWorldThatStillPlaysArrivals) {
    StartWorld();
    World().ShowObj(eAssetType::Deer, 0);
    runtime->Scenes().ReloadActiveScene();
    // The reload builds new objects, so the game start has to run again and the set-up calls must
    // be made on the new instances.
    RunSeconds(GAME_START_SECONDS);
    WorldUIManager::Instance()->Init();
    World().Init();

    int worlds = 0;
    for (const auto& root : runtime->Roots()) {
        // An old world that survived the reload would make this count 2.
        worlds += root->Name() == "World" ? 1 : 0;
    }
    EXPECT_EQ(worlds, 1);
    EXPECT_EQ(&World().Owner(), Find("World"));
    // Deer 0 was shown earlier without being bought, so the new world, which starts from the
    // holdings, must not show it.
    EXPECT_FALSE(Shown(eAssetType::Deer, 0));

    // The reload made new holdings; their first purchases still reach the world.
    assets().PurchaseAssetAndCheckHavePurchased(eAssetType::Deer, 0);
    World().ShowObj(eAssetType::Deer, 0);
    // No game time runs between the show and this check, so it sees the position the deer has at
    // the moment it appears.
    EXPECT_EQ(Figure(eAssetType::Deer, 0)->GetTransform().Position(), (engine::Vec3{0.0f, 0.0f, 0.0f}));
}

}  // namespace
