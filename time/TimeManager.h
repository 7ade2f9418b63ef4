// The game's trusted clock: the current time from the web host's date header (the device clock without
// network), the last play time, the hourly, midnight, pause, resume and quit refreshes, and the game-start
// event that completes the start-up. The clock decides when the game starts; what the start brings up is
// the scene's list (StartOrder).
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Event.h"
#include "platform/services/WebTime.h"
#include "time/TimeText.h"

class TimeManager : public Singleton<TimeManager> {
public:
    static constexpr double OFFLINE_START_DELAY = 2.0;
    static constexpr double REFRESH_PERIOD = 3600.0;
    static constexpr double MIDNIGHT_PERIOD = 86400.0;
    // The midnight refresh aims at 00:00:05 of the next day and waits this much longer.
    static constexpr std::chrono::seconds MIDNIGHT_TARGET_TIME{5};
    static constexpr float MIDNIGHT_MARGIN = 30.0f;
    static constexpr const char* RECEIVE_ERROR_LOG = "인터넷 수신 에러";
    // The offline reward is offered after more than this many minutes away.
    static constexpr double NONCONNECTION_REWARD_MIN_GAP = 1.0;
    // Daily-mana advertisements a calendar day.
    static constexpr int ADS_DAILY_MANA_CHANCE_LIMIT = 30;

    // One thing the start brings up. A plain function, not a closure: the list outlives scene reloads, so
    // a step finds what it works on when it runs and can hold no pointer into a destroyed scene.
    using StartStep = void (*)();
    struct StartOrder {
        std::vector<StartStep> atLoad{};   // when the clock begins to load, before it waits for the time
        std::vector<StartStep> atStart{};  // at the game-start event, in this order
        // The checks of CheckOnGameStart once the gap since the last play is known (the offline reward,
        // then attendance), run at the start and again after every midnight refresh.
        std::vector<StartStep> atCheck{};
        // The two ends of the tutorial's entry check: a finished tutorial brings back the controls it held
        // back; an unfinished one shows the tutorial and starts it, with CheckOnGameStart as its end.
        std::vector<StartStep> atTutorialDone{};
        std::vector<StartStep> atTutorialStart{};
    };

    // Handed in by every build of the scene; the latest list is the one the next start runs.
    void SetStartOrder(StartOrder order) { _startOrder = std::move(order); }

    // Starts the hourly refresh; a second call replaces the first schedule.
    void Init();
    void Load();
    void GameStartEvent();
    void SavePlayTime();
    // With network: asks the web host for the time; when it answers with a date the current time takes
    // it, `func` runs and the play time is saved. A failed request changes nothing and skips `func`.
    // Without network the device clock's time is taken and saved, and `func` is not run.
    void UpdatePlayTime(std::function<void()> func);
    // The hourly, pause, resume and quit refresh: only with network, otherwise nothing.
    void UpdatePlayTime();
    // Shortly after midnight: with network, a refresh that makes now the last play time and checks the
    // new day (CheckOnGameStart).
    void UpdatePlayTimeMidNight();
    // The refresh shortly after the next midnight of the current time, then every day; the first step
    // of the start. A new schedule replaces the one before.
    void ScheduleMidnightRefresh();
    // The tutorial's entry check, after the intro story or at once when it was seen: with the stored
    // progress past the last booster the tutorial is done (atTutorialDone, then CheckOnGameStart);
    // otherwise atTutorialStart.
    void CheckTutorial();
    // The gap since the last play in minutes, then the scene's checks (StartOrder::atCheck).
    void CheckOnGameStart();
    // The offline reward was paid: no gap any more, and after a refresh the last play is now.
    void NonconnectionRewardGetComplete();
    // Whether the offline-reward popup is due now: more than a minute away from a game played before, and
    // not yet offered in this run. A due offer counts as offered from here on.
    bool TakeNonconnectionRewardOffer();

    // Whether a claim is due today: the calendar day of the current time lies after the last claim's.
    // Sets the due flag (only a claim clears it) and returns it.
    bool CheckAttendance();
    // An attendance claim was paid: no longer due, and the claim day is stored, so one calendar day pays
    // once. With network it is the refreshed time's day; without network, or when the refresh fails, the
    // day of the time the claim was checked against.
    void AttendanceComplete();

    // A new calendar day gives the full daily-mana chances; a day already counted (or one before it, on
    // a clock set back) keeps what is left of it. Run at the start and after every midnight refresh.
    void RefreshDailyManaChances();
    // One daily-mana reward taken: one chance less, stored at once.
    void DecreaseAdsDailyManaCnt();

    // Stands still between refreshes; midnight of 1 January of year 1 until the first one.
    LocalTime CurrentTime() const { return _currentTime; }
    LocalTime LastPlayTime() const { return _lastPlayTime; }
    // Minutes between the last play and the current time at the last check; negative when the trusted
    // time lies before the stored last play.
    double NonconnectionRewardGap() const { return _nonconnectionRewardGap; }
    bool GameStarted() const { return _gameStarted; }
    // The last claim's day (midnight), as read by the last attendance check.
    LocalTime LastAttendanceTime() const { return _lastAttendanceTime; }
    bool IsAbleAttendance() const { return _bAbleAttendance; }
    int GetManaRemainedChanceAday() const { return _getManaRemainedChanceAday; }
    // Time requests sent and not yet answered.
    size_t RefreshesInFlight() const { return _inFlight.size(); }
    // Game seconds until the next midnight refresh; negative before the game has started.
    double SecondsToMidnightRefresh() const;

    // The first call of the midnight refresh after the time of the start: the seconds from `now` to
    // 00:00:05 of the next day, counted in single precision, plus the margin.
    static float MidnightFirstDelay(LocalTime now);

    // Raised whenever the daily-mana chances change, so the offer's button and popup follow.
    engine::Event<> dailyManaChancesChanged;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    static void Run(const std::vector<StartStep>& steps);
    // A full save writes the play time with everything else, in the same flush.
    void ListenForFullSaves();
    void ReadLastPlayTime();
    // A stored time text; missing gives nothing, one that is not a time gives nothing and is logged.
    std::optional<LocalTime> ReadStoredTime(std::string_view key, std::string_view what) const;
    void ReadDailyManaChances();
    void StoreAttendanceDay(LocalTime day);
    void StartOnDeviceClock(const char* why);
    // `failed` runs when the refresh brings no time (it may be empty).
    void Refresh(std::function<void()> func, bool startUp, std::function<void()> failed = {});
    void OnAnswer(services::WebTime::RequestId id, const services::WebTimeAnswer& answer,
                  const std::function<void()>& func, bool startUp, const std::function<void()>& failed);
    void CancelRefreshes();
    LocalTime DeviceNow() const;

    StartOrder _startOrder;
    LocalTime _currentTime = TimeText::MinValue();
    LocalTime _lastPlayTime = TimeText::MinValue();
    double _nonconnectionRewardGap = 0.0;
    bool _bGetNonconnectionReward = false;
    LocalTime _lastAttendanceTime = TimeText::MinValue();
    bool _bAbleAttendance = false;
    int _getManaRemainedChanceAday = ADS_DAILY_MANA_CHANCE_LIMIT;
    std::vector<services::WebTime::RequestId> _inFlight;
    engine::TimerId _pendingStart = 0;
    engine::TimerId _hourly = 0;
    engine::TimerId _midnight = 0;
    double _midnightDueAt = -1.0;  // game time of the next midnight refresh
    engine::Event<>::ListenerId _saveListener = 0;
    engine::Event<>::ListenerId _introListener = 0;
    bool _gameStarted = false;
    bool _saidDeviceClock = false;
};
