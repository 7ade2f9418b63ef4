#include "time/TimerManager.h"

#include <charconv>
#include <cmath>

#include "core/GameServices.h"
#include "platform/store/Preferences.h"

using namespace std::chrono;

namespace {

constexpr uint64_t LOCAL_KIND = uint64_t{1} << 63;
constexpr uint64_t KIND_MASK = uint64_t{3} << 62;
constexpr uint64_t TICKS_MASK = ~KIND_MASK;
// Ticks from 0001-01-01 to 1970-01-01.
constexpr int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;
// 9999-12-31 23:59:59.9999999, the last instant the date form holds.
constexpr int64_t MAX_TICKS = 3'155'378'975'999'999'999;

}  // namespace

TimerManager* TimerManager::Instance() {
    if (TimerManager* existing = Singleton<TimerManager>::Instance()) {
        return existing;
    }
    engine::Runtime* runtime = engine::Runtime::Current();
    if (runtime == nullptr) {
        return nullptr;
    }
    return runtime->CreateObject(OBJECT_NAME)->AddComponent<TimerManager>();
}

void TimerManager::Awake() {
    SetWantsUpdate(false);
    RegisterSingleton();
}

std::string TimerManager::ToBinaryText(TickTime time) {
    const int64_t ticks = time.time_since_epoch().count() + UNIX_EPOCH_TICKS;
    const uint64_t bits = LOCAL_KIND | (static_cast<uint64_t>(ticks) & TICKS_MASK);
    return std::to_string(static_cast<int64_t>(bits));
}

std::optional<TimerManager::TickTime> TimerManager::FromBinaryText(std::string_view text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc{} || ptr != end || value == 0) {
        return std::nullopt;
    }
    const auto bits = static_cast<uint64_t>(value);
    const auto ticks = static_cast<int64_t>(bits & TICKS_MASK);
    if ((bits & KIND_MASK) != LOCAL_KIND || ticks > MAX_TICKS) {
        return std::nullopt;
    }
    return TickTime{Ticks{ticks - UNIX_EPOCH_TICKS}};
}

void TimerManager::WriteTimestamp(std::string_view key, TickTime time) const {
    GameServices::Prefs().SetString(key, ToBinaryText(time));
}

std::optional<TimerManager::TickTime> TimerManager::ReadTimestamp(std::string_view key) const {
    const std::string stored = GameServices::Prefs().GetString(key, "0");
    auto time = FromBinaryText(stored);
    if (!time && !stored.empty() && stored != "0") {
        GetRuntime().Log().Error("stored deadline of '" + std::string(key) + "' is not a date: '" + stored +
                                 "'; no deadline");
    }
    return time;
}

TimerManager::TickTime TimerManager::DeviceNow() const {
    return floor<Ticks>(GetRuntime().Clock().Now());
}

void TimerManager::SetTimer(std::string_view key, double seconds) {
    if (!(std::abs(seconds) <= MAX_COUNTDOWN_SECONDS)) {
        GetRuntime().Log().Error("a countdown of '" + std::string(key) +
                                 "' must be a finite time of at most " +
                                 std::to_string(MAX_COUNTDOWN_SECONDS) + " s; nothing stored");
        return;
    }
    WriteTimestamp(key, DeviceNow() + round<Ticks>(duration<double>(seconds)));
}

TimerManager::Ticks TimerManager::GetTimeSpan(std::string_view key) const {
    const auto deadline = ReadTimestamp(key);
    return deadline ? *deadline - DeviceNow() : Ticks{0};
}
