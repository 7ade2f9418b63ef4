#include "time/TimeManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/GameManager.h"
#include "core/GameServices.h"
#include "core/Save.h"
#include "core/SaveKey.h"
#include "data/GameEnums.h"
#include "platform/store/Preferences.h"

using namespace std::chrono;

namespace {

bool NetworkReachable() {
    const GameManager* game = GameManager::Instance();
    // The start-up runs from the game manager's creation, so it is there whenever the clock asks.
    return game != nullptr && game->IsConnectNetwork();
}

const char* WhyNoTime(services::eWebTimeResult result) {
    switch (result) {
        case services::eWebTimeResult::NoDate:
            return "the time endpoint answered without a date header";
        case services::eWebTimeResult::BadDate:
            return "the time endpoint's date header is not a date";
        default:
            return "the time endpoint could not be reached";
    }
}

}  // namespace

void TimeManager::Awake() {
    SetWantsUpdate(false);
    RegisterSingleton();
}

void TimeManager::OnDestroy() {
    CancelRefreshes();
    if (Save* save = Save::Instance(); save != nullptr && _saveListener != 0) {
        save->savingAll.RemoveListener(_saveListener);
        save->introEnded.RemoveListener(_introListener);
    }
}

void TimeManager::OnApplicationPause(bool /*paused*/) {
    UpdatePlayTime();
}

void TimeManager::OnApplicationQuit() {
    UpdatePlayTime();
}

void TimeManager::ListenForFullSaves() {
    Save* save = Save::Instance();
    // Load runs at every start-up; one listener is enough for the life of this clock.
    if (save == nullptr || _saveListener != 0) {
        return;
    }
    _saveListener = save->savingAll.AddListener([this] { SavePlayTime(); });
    // The intro's end is where a first game's tutorial begins.
    _introListener = save->introEnded.AddListener([this] { CheckTutorial(); });
}

void TimeManager::Run(const std::vector<StartStep>& steps) {
    for (StartStep step : steps) {
        step();
    }
}

LocalTime TimeManager::DeviceNow() const {
    return TimeText::DeviceNow(GetRuntime().Clock());
}

void TimeManager::Init() {
    // Each start-up calls this again on the surviving clock; one schedule is enough.
    CancelInvoke(_hourly);
    _hourly = InvokeRepeating([this] { UpdatePlayTime(); }, REFRESH_PERIOD, REFRESH_PERIOD);
}

void TimeManager::ReadLastPlayTime() {
    const std::string stored =
        GameServices::Prefs().GetString(SaveKey::LastPlayTime, TimeText::Format(_currentTime));
    const auto parsed = TimeText::Parse(stored);
    if (!parsed) {
        GetRuntime().Log().Error("stored last play time '" + stored +
                                 "' is not a time; treating it as never played");
    }
    _lastPlayTime = parsed.value_or(TimeText::MinValue());
}

std::optional<LocalTime> TimeManager::ReadStoredTime(std::string_view key, std::string_view what) const {
    store::Preferences& prefs = GameServices::Prefs();
    if (!prefs.HasKey(key)) {
        return std::nullopt;
    }
    const std::string stored = prefs.GetString(key, "");
    const auto parsed = TimeText::Parse(stored);
    if (!parsed) {
        GetRuntime().Log().Error("stored " + std::string(what) + " '" + stored +
                                 "' is not a time; treating it as missing");
    }
    return parsed;
}

void TimeManager::Load() {
    ListenForFullSaves();
    // A reload after the clear-all finds the chances gone with every other key.
    ReadDailyManaChances();
    // A reload starts the game again: a start or an answer still pending from the scene before would
    // run its continuation into objects that are gone, and start the game twice.
    CancelInvoke(_pendingStart);
    _pendingStart = 0;
    CancelRefreshes();
    _gameStarted = false;
    Run(_startOrder.atLoad);
    _currentTime = TimeText::MinValue();
    ReadLastPlayTime();
    if (NetworkReachable()) {
        Refresh([this] { GameStartEvent(); }, true);
    } else {
        StartOnDeviceClock("there is no network");
    }
}

void TimeManager::StartOnDeviceClock(const char* why) {
    if (!_saidDeviceClock) {
        _saidDeviceClock = true;
        GetRuntime().Log().Write(std::string("no trusted time: ") + why +
                                 "; the game runs on the device clock");
    }
    _currentTime = DeviceNow();
    _pendingStart = Invoke([this] { GameStartEvent(); }, OFFLINE_START_DELAY);
    SavePlayTime();
    GameServices::Prefs().Flush();
}

void TimeManager::GameStartEvent() {
    _pendingStart = 0;
    RefreshDailyManaChances();
    Run(_startOrder.atStart);
    _gameStarted = true;
}

float TimeManager::MidnightFirstDelay(LocalTime now) {
    const LocalTime target = floor<days>(now) + days{1} + MIDNIGHT_TARGET_TIME;
    return static_cast<float>((target - now).count()) + MIDNIGHT_MARGIN;
}

void TimeManager::ScheduleMidnightRefresh() {
    // Every start schedules anew from the time it started with; two schedules would check each new day
    // twice.
    CancelInvoke(_midnight);
    const double first = MidnightFirstDelay(_currentTime);
    _midnightDueAt = GetRuntime().Time() + first;
    _midnight = InvokeRepeating([this] { UpdatePlayTimeMidNight(); }, first, MIDNIGHT_PERIOD);
}

double TimeManager::SecondsToMidnightRefresh() const {
    if (_midnight == 0) {
        return -1.0;
    }
    const double now = GetRuntime().Time();
    const double passed = std::max(0.0, std::floor((now - _midnightDueAt) / MIDNIGHT_PERIOD) + 1.0);
    return _midnightDueAt + passed * MIDNIGHT_PERIOD - now;
}

void TimeManager::UpdatePlayTime(std::function<void()> func) {
    if (NetworkReachable()) {
        Refresh(std::move(func), false);
        return;
    }
    _currentTime = DeviceNow();
    SavePlayTime();
}

void TimeManager::UpdatePlayTime() {
    if (NetworkReachable()) {
        Refresh({}, false);
    }
}

void TimeManager::UpdatePlayTimeMidNight() {
    if (!NetworkReachable()) {
        return;
    }
    Refresh(
        [this] {
            _lastPlayTime = _currentTime;
            RefreshDailyManaChances();
            CheckOnGameStart();
        },
        false);
}

void TimeManager::CheckTutorial() {
    const int savePoint =
        GameServices::ReadIntInRange(SaveKey::Tutorial_SavePoint, ToInt(eNeedSavingTutorialStep::None),
                                     ToInt(eNeedSavingTutorialStep::Clear));
    if (savePoint > ToInt(eNeedSavingTutorialStep::Used_ClickMissionBooster2)) {
        Run(_startOrder.atTutorialDone);
        CheckOnGameStart();
        return;
    }
    Run(_startOrder.atTutorialStart);
}

void TimeManager::CheckOnGameStart() {
    _nonconnectionRewardGap = duration<double, std::ratio<60>>(_currentTime - _lastPlayTime).count();
    Run(_startOrder.atCheck);
}

void TimeManager::NonconnectionRewardGetComplete() {
    _nonconnectionRewardGap = 0.0;
    UpdatePlayTime([this] { _lastPlayTime = _currentTime; });
}

bool TimeManager::TakeNonconnectionRewardOffer() {
    // The stored default of a first start is year 1: a game never played before earns nothing.
    const bool playedBefore = year_month_day{floor<days>(_lastPlayTime)}.year() != year{1};
    const bool due =
        _nonconnectionRewardGap > NONCONNECTION_REWARD_MIN_GAP && playedBefore && !_bGetNonconnectionReward;
    if (due) {
        _bGetNonconnectionReward = true;
    }
    return due;
}

bool TimeManager::CheckAttendance() {
    const LocalTime yesterday = floor<days>(DeviceNow()) - days{1};
    const auto stored = ReadStoredTime(SaveKey::LastAttendanceDay, "attendance day");
    _lastAttendanceTime = floor<days>(stored.value_or(yesterday));
    if ((floor<days>(_currentTime) - _lastAttendanceTime).count() > 0) {
        _bAbleAttendance = true;
    }
    return _bAbleAttendance;
}

void TimeManager::StoreAttendanceDay(LocalTime day) {
    GameServices::Prefs().SetString(SaveKey::LastAttendanceDay, TimeText::Format(day));
}

void TimeManager::AttendanceComplete() {
    _bAbleAttendance = false;
    // A claim whose day went unstored would be due again at the next start: every offline restart would
    // pay again. So a claim without a refreshed time is dated by the time it was checked against.
    const LocalTime checkedAt = _currentTime;
    auto undated = [this, checkedAt] {
        StoreAttendanceDay(checkedAt);
        GameServices::Prefs().Flush();
    };
    if (NetworkReachable()) {
        Refresh(
            [this] {
                _lastPlayTime = _currentTime;
                StoreAttendanceDay(_lastPlayTime);
            },
            false, undated);
        return;
    }
    // Without network the device clock gives the time, as at every refresh, and the claim takes its day.
    UpdatePlayTime({});
    _lastPlayTime = _currentTime;
    StoreAttendanceDay(_lastPlayTime);
}

void TimeManager::ReadDailyManaChances() {
    _getManaRemainedChanceAday = GameServices::ReadIntInRange(
        SaveKey::DailyManaChanceLeft, 0, ADS_DAILY_MANA_CHANCE_LIMIT, ADS_DAILY_MANA_CHANCE_LIMIT);
}

void TimeManager::RefreshDailyManaChances() {
    const LocalTime today = floor<days>(_currentTime);
    const auto counted = ReadStoredTime(SaveKey::DailyManaChanceDay, "daily-mana day");
    if (counted && floor<days>(*counted) >= today) {
        ReadDailyManaChances();
    } else {
        _getManaRemainedChanceAday = ADS_DAILY_MANA_CHANCE_LIMIT;
        store::Preferences& prefs = GameServices::Prefs();
        prefs.SetString(SaveKey::DailyManaChanceDay, TimeText::Format(today));
        prefs.SetInt(SaveKey::DailyManaChanceLeft, _getManaRemainedChanceAday);
    }
    dailyManaChancesChanged.Invoke();
}

void TimeManager::DecreaseAdsDailyManaCnt() {
    if (_getManaRemainedChanceAday <= 0) {
        return;
    }
    --_getManaRemainedChanceAday;
    store::Preferences& prefs = GameServices::Prefs();
    prefs.SetInt(SaveKey::DailyManaChanceLeft, _getManaRemainedChanceAday);
    prefs.Flush();
    dailyManaChancesChanged.Invoke();
}

void TimeManager::Refresh(std::function<void()> func, bool startUp, std::function<void()> failed) {
    // The id is known only once the request is made; the answer never comes inside RequestTime.
    auto id = std::make_shared<services::WebTime::RequestId>(0);
    *id = GameServices::WebTime().RequestTime(
        [this, id, func = std::move(func), startUp, failed](const services::WebTimeAnswer& answer) {
            OnAnswer(*id, answer, func, startUp, failed);
        });
    if (*id != 0) {
        _inFlight.push_back(*id);
        return;
    }
    if (startUp) {
        StartOnDeviceClock("the time service has stopped");
    }
    if (failed) {
        failed();
    }
}

void TimeManager::OnAnswer(services::WebTime::RequestId id, const services::WebTimeAnswer& answer,
                           const std::function<void()>& func, bool startUp,
                           const std::function<void()>& failed) {
    std::erase(_inFlight, id);
    if (answer.result != services::eWebTimeResult::Ok) {
        if (answer.result == services::eWebTimeResult::ConnectionError) {
            GetRuntime().Log().Write(RECEIVE_ERROR_LOG);
        } else {
            GetRuntime().Log().Error(WhyNoTime(answer.result));
        }
        // Whatever stops the first refresh, the game must not stay behind the loading cover.
        if (startUp) {
            StartOnDeviceClock(WhyNoTime(answer.result));
        }
        if (failed) {
            failed();
        }
        return;
    }
    _currentTime = LocalTime{(answer.utc + GetRuntime().Clock().UtcOffset()).time_since_epoch()};
    if (func) {
        func();
    }
    SavePlayTime();
    GameServices::Prefs().Flush();
}

void TimeManager::CancelRefreshes() {
    if (_inFlight.empty()) {
        return;
    }
    services::WebTime& webTime = GameServices::WebTime();
    for (const auto id : _inFlight) {
        webTime.Cancel(id);
    }
    _inFlight.clear();
}

void TimeManager::SavePlayTime() {
    GameServices::Prefs().SetString(SaveKey::LastPlayTime, TimeText::Format(_currentTime));
}
