// The game's clock: the last play time, the current time, and the game-start event that completes the
// start-up. Without the web time it runs on the device clock and starts the game two seconds after loading.
#pragma once

#include <functional>

#include "core/Singleton.h"
#include "platform/engine/Event.h"
#include "time/TimeText.h"

class TimeManager : public Singleton<TimeManager> {
public:
    static constexpr double OFFLINE_START_DELAY = 2.0;

    void Load();
    void GameStartEvent();
    void SavePlayTime();
    // Brings the current time up to date, then runs `func`. Without the web time this is the device
    // clock's path: the time is taken and saved, and `func` is not run.
    void UpdatePlayTime(std::function<void()> func = {});

    LocalTime CurrentTime() const { return _currentTime; }
    LocalTime LastPlayTime() const { return _lastPlayTime; }
    bool GameStarted() const { return _gameStarted; }

    // Raised at the end of every game-start event; the screens that come later hook in here.
    engine::Event<> gameStarted;

protected:
    void Awake() override;

private:
    LocalTime _currentTime = TimeText::MinValue();
    LocalTime _lastPlayTime = TimeText::MinValue();
    engine::TimerId _pendingStart = 0;
    bool _gameStarted = false;
};
