// Every worker's auto-sell countdown: the time left is the stored end time against the trusted clock,
// counted down a second at a time; when it runs out the worker's gauge stops selling by itself.
#pragma once

#include <array>
#include <chrono>

#include "core/Singleton.h"
#include "data/AlbaConfig.h"
#include "platform/engine/Process.h"

class AlbaAutoSellTimers : public Singleton<AlbaAutoSellTimers> {
public:
    using Span = std::chrono::seconds;
    static constexpr const char* OBJECT_NAME = "AlbaAutoSellTimers";
    // No worker sells by itself for longer than this, however much is bought.
    static constexpr Span MAX_TIME = std::chrono::hours(6);
    // Less than this left counts as none: the last seconds buy nothing worth showing.
    static constexpr Span RUNNING_MARGIN = std::chrono::seconds(5);

    // Made on first use as an object of its own; empty without a runtime.
    static AlbaAutoSellTimers* Instance();

    // At the game start: every worker's countdown from its stored end time, whatever ran before.
    void OnStartProcess();
    // With `restart`, the running countdown of the worker stops first; one starts when none runs.
    void PlayAlbaAutoSellProcess(int index, bool restart);
    // Adds to what the worker has left, at most MAX_TIME in all; stores the new end time, restarts the
    // countdown and switches the worker's gauge to auto-sell.
    void AddTime(int index, Span add);

    Span RemainedTime(int index) const;
    // More than the margin left.
    bool IsRemainedTime(int index) const;

protected:
    void Awake() override;

private:
    struct Item {
        engine::ProcessHandle cor;
        Span remainedTime{0};
    };

    engine::Process AutoSellProcess(int index);
    // The stored end time less the trusted time now; zero when none is stored or it has passed.
    Span StoredRemainedTime(int index) const;
    static bool ValidIndex(int index);

    std::array<Item, AlbaConfig::ALBA_CNT> _items{};
};
