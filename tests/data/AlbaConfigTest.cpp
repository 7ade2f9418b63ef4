/*
 * Checks relations inside the workers' constant tables: gift times stay above zero at the highest
 * upgrade, costs and gift prices rise from worker to worker, and the auto-sell level agrees with
 * its milestone. The tests read the constants directly and need no running game. Exact comparison
 * is used where rounding through float would change a figure.
 */
#include "data/AlbaConfig.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/Config.h"
#include "data/GameEnums.h"

namespace {

constexpr int MAKE_GIFT_LEVEL_MAX = 41;

TEST(AlbaConfigTest, MakeGiftTimeAtTheTopLevelStaysPositive) {
    struct Case {
        int worker;
        float expectedSeconds;
    };
    const std::vector<Case> cases{{0, 1.0f}, {1, 1.8f}, {5, 40.0f}, {10, 320.0f}};
    // The subtraction is done in single precision, as the gift gauge does it.
    auto secondsAtTopLevel = [](int worker) {
        // Level 1 takes the full default time, so level 41 has 40 reductions: worker 0 goes from 5
        // seconds, by 0.1 each, to 1.
        return AlbaConfig::DEFAULT_TIME_TO_MAKE_GIFT[worker] -
               AlbaConfig::DECREASE_MAKE_GIFT_COEF[worker] * static_cast<float>(MAKE_GIFT_LEVEL_MAX - 1);
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(secondsAtTopLevel(c.worker), c.expectedSeconds) << c.worker;
    }
    EXPECT_EQ(secondsAtTopLevel(0), 1.0f);
    for (int worker = 0; worker < AlbaConfig::ALBA_CNT; ++worker) {
        EXPECT_GT(secondsAtTopLevel(worker), 0.0f) << worker;
    }
}

TEST(AlbaConfigTest, WorkerCostsAndGiftPricesAreExactDecimals) {
    // Unlike the asset tables, 1e12 here is not rounded through float (that would be 999,999,995,904).
    EXPECT_EQ(AlbaConfig::ALBA_COST[7], 1e12);
    EXPECT_NE(AlbaConfig::ALBA_COST[7], F32(1e12));
    EXPECT_EQ(AlbaConfig::ALBA_TICK[10], 1e12);
    EXPECT_EQ(AlbaConfig::ALBA_COST[AlbaConfig::ALBA_CNT - 1], 2e15);
    for (int worker = 1; worker < AlbaConfig::ALBA_CNT; ++worker) {
        EXPECT_LT(AlbaConfig::ALBA_COST[worker - 1], AlbaConfig::ALBA_COST[worker]) << worker;
        EXPECT_LT(AlbaConfig::ALBA_TICK[worker - 1], AlbaConfig::ALBA_TICK[worker]) << worker;
    }
}

TEST(AlbaConfigTest, MilestonesRiseAndAutoSellOpensAtItsMilestone) {
    const auto& levels = AlbaConfig::ALBA_LEVEL_ACHIEVE_EVENT;
    for (size_t i = 1; i < levels.size(); ++i) {
        EXPECT_LT(levels[i - 1], levels[i]) << i;
    }
    // Both must name the same level, so moving the milestone means moving the auto-sell constant
    // too.
    EXPECT_EQ(levels[ToInt(eAlbaLevelAchieveEvent::AvailablePurchase)],
              AlbaConfig::ALBA_AUTO_SELL_OPEN_LEVEL);
}

}  // namespace
