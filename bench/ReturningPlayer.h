// A returning player's store for the benchmarks: the intro seen, the tutorial finished and today's
// attendance claimed, so that a benchmark measures the main screen, not a first start's story and lessons.
#pragma once

#include "core/SaveKey.h"
#include "data/GameEnums.h"
#include "platform/store/MemoryPreferences.h"
#include "platform/store/Preferences.h"

inline void StoreReturningPlayer(store::Preferences& prefs) {
    prefs.SetInt(SaveKey::SawIntro, 1);
    prefs.SetInt(SaveKey::Tutorial_SavePoint, static_cast<int>(eNeedSavingTutorialStep::Clear));
    // A claim dated after any day a benchmark runs on.
    prefs.SetString(SaveKey::LastAttendanceDay, "9999/12/31 00:00:00");
}

// An in-memory store that starts as a returning player's.
inline store::MemoryPreferences ReturningPlayerStore() {
    store::MemoryPreferences prefs;
    StoreReturningPlayer(prefs);
    return prefs;
}
