// The clock starts the game with the steps the scene hands it, and writes the play time with every
// full save for as long as it exists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "scene/GameManagers.h"
#include "support/GameFixture.h"
#include "time/TimeManager.h"
#include "time/TimeText.h"

namespace {

using Steps = std::vector<std::string>;

// Steps are plain functions, so the record they write to is a plain global.
Steps& Ran() {
    static Steps ran;
    return ran;
}

TimeManager::StartOrder FirstOrder() {
    return {.atLoad = {[] { Ran().emplace_back("cover up"); }},
            .atStart = {[] { Ran().emplace_back("world"); }, [] { Ran().emplace_back("ui"); },
                        [] { Ran().emplace_back("cover down"); }}};
}

TimeManager::StartOrder SecondOrder() {
    return {.atLoad = {[] { Ran().emplace_back("second cover up"); }},
            .atStart = {[] { Ran().emplace_back("second prices"); }}};
}

class TimeManagerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Ran().clear();
        HandOrder(FirstOrder);
    }

    // The game's managers, with this order handed to the clock in place of the scene's.
    void HandOrder(TimeManager::StartOrder (*order)()) {
        runtime->Scenes().RegisterBuilder(SCENE, [order](engine::Runtime& rt) {
            BuildStateManagers(rt);
            TimeManager::Instance()->SetStartOrder(order());
            BuildGameManager(rt);
        });
    }

    TimeManager& clock() { return *TimeManager::Instance(); }
};

TEST_F(TimeManagerTest, RunsTheLoadStepsAtOnceAndTheStartStepsInOrderTwoSecondsLater) {
    StartGame();
    EXPECT_EQ(Ran(), Steps{"cover up"});
    RunSeconds(1.95);
    EXPECT_EQ(Ran(), Steps{"cover up"});
    EXPECT_FALSE(clock().GameStarted());
    RunSeconds(0.1);
    EXPECT_EQ(Ran(), (Steps{"cover up", "world", "ui", "cover down"}));
    EXPECT_TRUE(clock().GameStarted());
    RunSeconds(10.0);
    EXPECT_EQ(Ran().size(), 4u);
}

TEST_F(TimeManagerTest, AReloadRunsTheRebuiltScenesStepsOnceAndDropsThePendingStart) {
    StartGame();
    RunSeconds(1.0);
    // The surviving clock takes the list of the scene built again.
    HandOrder(SecondOrder);
    runtime->Scenes().ReloadActiveScene();
    RunSeconds(2.1);
    EXPECT_EQ(Ran(), (Steps{"cover up", "second cover up", "second prices"}));
}

TEST_F(TimeManagerTest, AFullSaveWritesThePlayTimeUntilTheClockIsGone) {
    StartGame();
    RunSeconds(2.1);
    prefs.SetString("LastPlayTime", "stale");
    prefs.Flush();
    save().SaveAll();
    prefs.DropUnflushed();
    EXPECT_EQ(prefs.GetString("LastPlayTime"), TimeText::Format(clock().CurrentTime()));

    // A save after the clock has gone must not reach it.
    clock().Owner().Destroy();
    runtime->Step(FRAME);
    ASSERT_EQ(TimeManager::Instance(), nullptr);
    prefs.SetString("LastPlayTime", "stale");
    save().SaveAll();
    EXPECT_EQ(prefs.GetString("LastPlayTime"), "stale");
}

}  // namespace
