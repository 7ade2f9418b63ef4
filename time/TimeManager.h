// The game's clock: the last play time, the current time, and the game-start event that completes the
// start-up. Without the web time it runs on the device clock and starts the game two seconds after loading.
// The clock decides when the game starts; what the start brings up is the scene's list (StartOrder).
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Event.h"
#include "time/TimeText.h"

class TimeManager : public Singleton<TimeManager> {
public:
    static constexpr double OFFLINE_START_DELAY = 2.0;

    // One thing the start brings up. A plain function, not a closure: the list outlives scene reloads, so
    // a step finds what it works on when it runs and can hold no pointer into a destroyed scene.
    using StartStep = void (*)();
    struct StartOrder {
        std::vector<StartStep> atLoad;   // when the clock begins to load, before it waits for the time
        std::vector<StartStep> atStart;  // at the game-start event, in this order
    };

    // Handed in by every build of the scene; the latest list is the one the next start runs.
    void SetStartOrder(StartOrder order) { _startOrder = std::move(order); }

    void Load();
    void GameStartEvent();
    void SavePlayTime();
    // Brings the current time up to date, then runs `func`. Without the web time this is the device
    // clock's path: the time is taken and saved, and `func` is not run.
    void UpdatePlayTime(std::function<void()> func = {});

    LocalTime CurrentTime() const { return _currentTime; }
    LocalTime LastPlayTime() const { return _lastPlayTime; }
    bool GameStarted() const { return _gameStarted; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void Run(const std::vector<StartStep>& steps);
    // A full save writes the play time with everything else, in the same flush.
    void ListenForFullSaves();

    StartOrder _startOrder;
    LocalTime _currentTime = TimeText::MinValue();
    LocalTime _lastPlayTime = TimeText::MinValue();
    engine::TimerId _pendingStart = 0;
    engine::Event<>::ListenerId _saveListener = 0;
    bool _gameStarted = false;
};
