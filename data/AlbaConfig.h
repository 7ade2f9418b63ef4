// Balance constants of the part-time workers: the roster size, hiring costs, gift prices, tap bonuses,
// make-gift times and the level milestones, each table indexed by the worker's roster index.
#pragma once

#include <array>

class AlbaConfig {
public:
    AlbaConfig() = delete;

    static constexpr int ALBA_CNT = 11;
    static constexpr int ALBA_AUTO_SELL_OPEN_LEVEL = 15;
    static constexpr int AUTOSELL_TIME_WITH_MANA = 120;        // minutes
    static constexpr int AUTOSELL_TIME_WITH_GOLDENMANA = 360;  // minutes
    // The highest level gold can buy: from here the level-up price, a float power of 1.05, is infinite.
    static constexpr int ALBA_MAX_LEVEL = 1819;

    // Exact decimal values, unlike the single-precision asset tables.
    static constexpr std::array<double, ALBA_CNT> ALBA_COST{1e5,  1e6,  1e7,  1e8,  1e9, 1e10,
                                                            1e11, 1e12, 1e13, 1e14, 2e15};
    static constexpr std::array<double, ALBA_CNT> ALBA_TICK{2000, 6000, 20000, 1e5,  1e6, 1e7,
                                                            1e8,  1e9,  1e10,  1e11, 1e12};
    // Gold-per-tap bonus in percent once the worker has reached level 20.
    static constexpr std::array<int, ALBA_CNT> ALBA_LV20_BUFF{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110};
    // Seconds per gift at make-gift level 1, and the seconds taken off per make-gift level above 1.
    static constexpr std::array<float, ALBA_CNT> DEFAULT_TIME_TO_MAKE_GIFT{
        5.0f, 7.0f, 10.0f, 20.0f, 30.0f, 60.0f, 120.0f, 240.0f, 360.0f, 480.0f, 600.0f};
    static constexpr std::array<float, ALBA_CNT> DECREASE_MAKE_GIFT_COEF{
        0.1f, 0.13f, 0.17f, 0.25f, 0.3f, 0.5f, 1.0f, 1.8f, 3.5f, 5.0f, 7.0f};

    // Worker levels at which something opens, indexed by eAlbaLevelAchieveEvent; the same for every worker.
    static constexpr int ALBA_LEVEL_ACHIEVE_EVENT_CNT = 6;
    static constexpr std::array<int, ALBA_LEVEL_ACHIEVE_EVENT_CNT> ALBA_LEVEL_ACHIEVE_EVENT{10, 15,  30,
                                                                                            70, 100, 150};
};
