// Countdown deadlines kept in the preferences store under a caller's key, read against the device clock.
// A deadline is stored as the decimal text of a signed 64-bit date: the top bit marks local time and the
// low 62 bits hold the instant as UTC ticks of 100 ns since 0001-01-01.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Singleton.h"

// The stored keys of the countdowns.
struct TimerCode {
    static constexpr std::string_view AD_1 = "adTimer";
    static constexpr std::string_view AD_2 = "adTimer2";
    static constexpr std::string_view AD_3 = "adTimer3";
    static constexpr std::string_view SkillTime_1 = "timerSkill1";
    static constexpr std::string_view CoolTime_1 = "timerCool1";
};

class TimerManager : public Singleton<TimerManager> {
public:
    static constexpr const char* OBJECT_NAME = "TimerManagerSingleton";
    // 100 ns, the unit of the stored date.
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    // Holds every instant of the stored form, years 1 to 9999.
    using TickTime = std::chrono::time_point<std::chrono::system_clock, Ticks>;
    // No countdown of the game runs for years; a longer one would leave the stored form's range.
    static constexpr double MAX_COUNTDOWN_SECONDS = 1e9;

    // Made on first use as an object of its own that survives scene loads; empty without a runtime.
    static TimerManager* Instance();

    // Deadline = device time now + `seconds`; a time that is not finite or beyond the maximum either way
    // is refused with a log line and changes nothing.
    void SetTimer(std::string_view key, double seconds);
    // Deadline − device time now, negative once passed; zero when no deadline is stored or the stored
    // text is not one (which the developer log names).
    Ticks GetTimeSpan(std::string_view key) const;

    void WriteTimestamp(std::string_view key, TickTime time) const;
    std::optional<TickTime> ReadTimestamp(std::string_view key) const;

    // The stored text of an instant, and back; nullopt for "0", "" and anything not written this way.
    static std::string ToBinaryText(TickTime time);
    static std::optional<TickTime> FromBinaryText(std::string_view text);

protected:
    void Awake() override;

private:
    TickTime DeviceNow() const;
};
