#include "platform/engine/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(EventTest, ListenersChangedWhileRaisingTakeEffectAsDocumented) {
    engine::Event<int> event;
    std::vector<std::string> heard;
    engine::Event<int>::ListenerId second = 0;
    event.AddListener([&](int v) {
        heard.push_back("first " + std::to_string(v));
        event.RemoveListener(second);
        event.AddListener([&](int w) { heard.push_back("late " + std::to_string(w)); });
    });
    second = event.AddListener([&](int v) { heard.push_back("second " + std::to_string(v)); });
    event.Invoke(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1"}));
    EXPECT_EQ(event.ListenerCount(), 2u);

    heard.clear();
    event.Invoke(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 2", "late 2"}));
    event.RemoveAllListeners();
    heard.clear();
    event.Invoke(3);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST(EventTest, AListenerMayRemoveItselfWhileItRuns) {
    engine::Event<> event;
    int calls = 0;
    engine::Event<>::ListenerId self = 0;
    self = event.AddListener([&] {
        ++calls;
        event.RemoveListener(self);
    });
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(calls, 1);
}

}  // namespace
