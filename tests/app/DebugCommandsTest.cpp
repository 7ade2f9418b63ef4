/*
 * Checks the debug commands in two steps: first the validation of their words and numbers alone,
 * then their effect on a started game. The fixture starts the game, runs a command and keeps the
 * reason of a refusal for the test to read. Results are read from the balance, the workers, the
 * stored preferences and, in one test on the full scene, from what is visible. A refused command
 * must leave the game as it was.
 */
#include "app/DebugCommands.h"

#include <gtest/gtest.h>

#include "data/Config.h"
#include "economy/AssetManager.h"
#include "play/Click.h"
#include "play/ClickMission.h"
#include "scene/MainScene.h"
#include "support/GameFixture.h"
#include "ui/UIManager.h"

namespace {

using Args = std::vector<std::string>;

TEST(DebugCommandsValidate, RejectsMalformedCommands) {
    struct Case {
        Args args;
        const char* reasonPart;  // empty: valid
    };
    // The rows mark the limits from both sides: Deer item 6 exists and 7 does not, and level 1819
    // is accepted while 1820 is refused. The largest int checks that the range is tested before
    // any arithmetic could overflow.
    const Case cases[] = {
        {{"add-teddy", "1e12"}, ""},
        {{"buy", "Deer", "6"}, ""},
        {{"delete-all"}, ""},
        {{}, "needs a command"},
        {{"fly"}, "unknown debug command"},
        {{"add-mana"}, "usage"},
        {{"add-mana", "x"}, "not valid"},
        {{"add-teddy", "inf"}, "not valid"},
        {{"buy", "Dragon", "0"}, "not valid"},
        {{"buy", "Deer", "7"}, "no Deer item 7"},
        {{"levelup", "11"}, "no worker 11"},
        {{"delete-all", "now"}, "usage"},
        {{"set-fever", "high"}, "not valid"},
        {{"set-alba-levels", "1819"}, ""},
        {{"set-alba-levels", "0"}, ""},
        {{"set-alba-levels", "1820"}, "worker levels go from 0 to 1819"},
        {{"set-alba-levels", "2147483647"}, "worker levels go from 0 to 1819"},
        {{"set-alba-levels", "-1"}, "worker levels go from 0 to 1819"},
    };
    for (const Case& c : cases) {
        const std::string reason = DebugCommands::Validate(c.args);
        // A valid command needs its own branch because searching for an empty text succeeds in any
        // message, so the check below would pass even on a refusal.
        if (std::string(c.reasonPart).empty()) {
            EXPECT_EQ(reason, "") << (c.args.empty() ? "" : c.args[0]);
        } else {
            EXPECT_NE(reason.find(c.reasonPart), std::string::npos) << reason;
        }
    }
}

class DebugCommandsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartGame();
        RunSeconds(2.1);
    }
    bool Run(Args args) {
        // Clearing first means that the text read afterwards belongs to this command and not to an
        // earlier refusal.
        error.clear();
        return DebugCommands::Run(args, error);
    }
    std::string error;
};

TEST_F(DebugCommandsTest, BuyingTakesThePriceOnlyWhenAffordable) {
    EXPECT_FALSE(Run({"buy", "Deer", "0"}));
    EXPECT_NE(error.find("needs"), std::string::npos);
    EXPECT_FALSE(assets().IsAssetPurchased(eAssetType::Deer, 0));
    // This is exactly the item's price, so the balance must be back at zero after the purchase.
    ASSERT_TRUE(Run({"add-teddy", "1e9"}));
    ASSERT_TRUE(Run({"buy", "Deer", "0"}));
    EXPECT_EQ(save().Teddy(), 0.0);
    EXPECT_TRUE(AssetManager::Instance()->IsEarning(eAssetType::Deer));
    // The buff reaches every gift price at once.
    ASSERT_TRUE(Run({"add-teddy", "10000"}));
    // Hiring costs the whole 10000 just added. The reindeer is already owned, so its 5 percent
    // counts from the start: 4000 * 1.05 = 4200, and 4000 again once it is sold.
    ASSERT_TRUE(Run({"levelup", "0"}));
    EXPECT_EQ(assets().Alba(0).AlbaTick(), 1.05 * 4000.0);
    ASSERT_TRUE(Run({"sell", "Deer", "0"}));
    EXPECT_EQ(assets().Alba(0).AlbaTick(), 4000.0);
    EXPECT_FALSE(AssetManager::Instance()->IsEarning(eAssetType::Deer));
}

TEST_F(DebugCommandsTest, LevelUpPaysTheWorkersPrice) {
    ASSERT_TRUE(Run({"add-teddy", "50000"}));
    ASSERT_TRUE(Run({"levelup", "0"}));  // hiring: 10000
    EXPECT_EQ(save().Teddy(), 40000.0);
    // The price is read before the second step because it belongs to the current level and may
    // differ afterwards.
    const double secondLevel = assets().Alba(0).LevelUpCost();
    ASSERT_TRUE(Run({"levelup", "0"}));
    EXPECT_EQ(save().Teddy(), 40000.0 - secondLevel);
    EXPECT_EQ(assets().Alba(0).Level(), 2);
    EXPECT_FALSE(Run({"levelup", "1"}));  // 1e6 is too dear
    EXPECT_EQ(assets().Alba(1).Level(), 0);
}

TEST_F(DebugCommandsTest, SetLevelsHiresEveryWorker) {
    ASSERT_TRUE(Run({"set-alba-levels", "20"}));
    for (const AlbaData& alba : assets().AlbaDatas()) {
        EXPECT_EQ(alba.Level(), 20);
        // Only the worker's level is set by the command; the making level stays at its starting
        // value of 1.
        EXPECT_EQ(alba.MakeGiftLevel(), 1);
        EXPECT_GT(alba.AlbaTick(), 0.0);
    }
    EXPECT_EQ(assets().AlbaLv20BuffPercent(), 660);
    // The current value must already contain the buffs the new levels bring, without a further
    // command or wait.
    EXPECT_EQ(save().GPC(), save().GPCwithBuff());
}

// The same commands on the game's whole scene, where they change what the player sees.
class DebugCommandsOnScreenTest : public DebugCommandsTest {
protected:
    void SetUp() override {
        // Calls the base fixture and not the direct parent, whose SetUp would start the game
        // before the full scene's builder is registered.
        GameFixture::SetUp();
        runtime->Scenes().RegisterBuilder(SCENE, MainScene::Build);
        StartGame();
        RunSeconds(3.0);
    }
};

// The tap screen as a hire through the shop leaves it: the first worker brings the click mission.
TEST_F(DebugCommandsOnScreenTest, SetLevelsBringsTheClickMission) {
    const UIManager* ui = UIManager::Instance();
    ASSERT_TRUE(ui != nullptr && ui->_click != nullptr && ui->_click->clickMission != nullptr);
    const engine::GameObject& card = ui->_click->clickMission->Owner();
    // The card must be hidden before the command, or finding it visible afterwards would prove
    // nothing.
    EXPECT_FALSE(card.ActiveSelf());
    ASSERT_TRUE(Run({"set-alba-levels", "1"}));
    EXPECT_TRUE(card.ActiveSelf());
}

TEST_F(DebugCommandsTest, ARefusedLevelChangesNothing) {
    EXPECT_FALSE(Run({"set-alba-levels", "2147483647"}));
    EXPECT_NE(error.find("0 to 1819"), std::string::npos) << error;
    // A total of 0 and no stored key for worker 0 show that the refusal came before the first
    // worker was touched.
    EXPECT_EQ(assets().AlbaTotalLevel(), 0);
    EXPECT_FALSE(prefs.HasKey("AlbaLv0"));
}

TEST_F(DebugCommandsTest, BuySellAndLevelUpTakeTheShopsPath) {
    ASSERT_TRUE(Run({"add-teddy", "1e23"}));
    ASSERT_TRUE(Run({"buy", "ChainStore", "0"}));
    EXPECT_EQ(assets().GetAssetEarnedPrice(eAssetType::ChainStore, 0), Config::CHAINSTORE_EARNED_PER_SEC[0]);
    // At this size neighbouring whole numbers share one double, so the expected balance repeats
    // the same subtraction instead of giving a rounded figure.
    EXPECT_EQ(save().Teddy(), 1e23 - Config::CHAINSTORE_PRICE[0]);
    EXPECT_TRUE(AssetManager::Instance()->IsEarning(eAssetType::ChainStore));
    // A chain store is never sold; the command says so by changing nothing.
    ASSERT_TRUE(Run({"sell", "ChainStore", "0"}));
    EXPECT_TRUE(assets().IsAssetPurchased(eAssetType::ChainStore, 0));
    // Refused although plenty of gold is left: workers are hired with levelup, not with buy.
    EXPECT_FALSE(Run({"buy", "Alba", "0"}));
}

TEST_F(DebugCommandsTest, MadeGiftsOpenTheLaterShops) {
    ASSERT_TRUE(Run({"add-made-gifts", "10000"}));
    EXPECT_EQ(assets().GetTotalMadeGiftCnt(), Config::CONTENT_LOCK_OPEN_CONDITION_CNT[0]);
    // All 10000 gifts are booked on worker 0, and they are stored as well as counted.
    EXPECT_EQ(prefs.GetInt("AlbaMadeGiftCnt0"), 10000);
}

TEST_F(DebugCommandsTest, DeleteAllLeavesAFreshGame) {
    ASSERT_TRUE(Run({"add-teddy", "5e9"}));
    ASSERT_TRUE(Run({"add-mana", "4"}));
    ASSERT_TRUE(Run({"buy", "Deer", "1"}));
    ASSERT_TRUE(Run({"delete-all"}));
    RunSeconds(2.5);
    EXPECT_EQ(save().Teddy(), 0.0);
    EXPECT_EQ(save().Mana(), 0);
    EXPECT_FALSE(save().IsSavePaused());
    EXPECT_FALSE(assets().IsAssetPurchased(eAssetType::Deer, 1));
    // Looking at the key as well shows that the purchase is gone from the stored data and not just
    // from memory.
    EXPECT_FALSE(prefs.HasKey("Deer_Have_Purchased1"));
}

}  // namespace
