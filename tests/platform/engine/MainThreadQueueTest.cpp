/*
 * Checks that work posted to the runtime's main queue waits for Step and then runs on the thread
 * that calls it. One test posts from several threads at once, the other posts from inside a
 * running item. Both record what ran in plain containers and compare afterwards.
 */
#include "platform/engine/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <map>
#include <thread>
#include <vector>

#include "EngineTestSupport.h"

namespace {

using enginetest::FRAME;

class MainThreadQueueTest : public enginetest::EngineTest {};

TEST_F(MainThreadQueueTest, WorkFromOtherThreadsRunsOnTheMainThreadInTheNextFrame) {
    constexpr int THREADS = 4;
    constexpr int ITEMS = 100;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::map<int, std::vector<int>> order;  // touched only on the main thread
    // Neither this counter nor the map has a lock; they rely on the queue running the items on the
    // main thread.
    int offMain = 0;
    std::vector<std::thread> workers;
    for (int t = 0; t < THREADS; ++t) {
        workers.emplace_back([&, t] {
            for (int i = 0; i < ITEMS; ++i) {
                // t and i are captured by value because the item runs long after the loop and its
                // thread have ended.
                runtime.MainQueue().Post([&, t, i] {
                    offMain += std::this_thread::get_id() != mainThread ? 1 : 0;
                    order[t].push_back(i);
                });
            }
        });
    }
    // Joining first means that 400 items are queued before the frame starts, so a single Step must
    // drain them.
    for (std::thread& worker : workers) {
        worker.join();
    }
    EXPECT_FALSE(runtime.MainQueue().Empty());
    EXPECT_TRUE(order.empty());  // nothing runs before the frame

    runtime.Step(FRAME);
    EXPECT_TRUE(runtime.MainQueue().Empty());
    EXPECT_EQ(offMain, 0);
    ASSERT_EQ(order.size(), static_cast<size_t>(THREADS));
    for (const auto& [thread, items] : order) {
        ASSERT_EQ(items.size(), static_cast<size_t>(ITEMS)) << thread;
        EXPECT_TRUE(std::is_sorted(items.begin(), items.end())) << thread;  // each thread's order is kept
    }
}

TEST_F(MainThreadQueueTest, WorkPostedWhileRunningWaitsForTheNextFrame) {
    std::vector<uint64_t> ranIn;
    runtime.MainQueue().Post([&] {
        ranIn.push_back(runtime.FrameCount());
        runtime.MainQueue().Post([&] { ranIn.push_back(runtime.FrameCount()); });
    });
    enginetest::StepFrames(runtime, 3);
    // The outer item runs in frame 1 and the nested one in frame 2; frame 3 adds nothing.
    EXPECT_EQ(ranIn, (std::vector<uint64_t>{1, 2}));
}

}  // namespace
