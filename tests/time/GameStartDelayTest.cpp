// Without the web time the clock starts the game on the device clock, 2 s after loading.
#include <gtest/gtest.h>

#include "support/GameFixture.h"
#include "time/TimeManager.h"

namespace {

class GameStartDelayTest : public GameFixture {};

TEST_F(GameStartDelayTest, TheGameStartsTwoSecondsAfterLoadingWithoutNetwork) {
    StartGame();
    int starts = 0;
    TimeManager::Instance()->gameStarted.AddListener([&] { ++starts; });
    RunSeconds(1.95);
    EXPECT_FALSE(TimeManager::Instance()->GameStarted());
    RunSeconds(0.1);
    EXPECT_TRUE(TimeManager::Instance()->GameStarted());
    RunSeconds(5.0);
    EXPECT_EQ(starts, 1);
}

}  // namespace
