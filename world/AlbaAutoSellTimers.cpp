/*
 * Keeps one countdown process per worker, with the seconds left in memory and the end time in the
 * preferences. A countdown begins by reading the stored end time, so that time must be written
 * before a restart. On running out it switches the worker's gauge off, while the gauge asks
 * IsRemainedTime when it is set up.
 */
#include "world/AlbaAutoSellTimers.h"

#include <algorithm>
#include <optional>

#include "core/GameServices.h"
#include "core/SaveKey.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/store/Preferences.h"
#include "time/TimeManager.h"
#include "time/TimeText.h"
#include "world/GiftGage.h"
#include "world/WorldAlba.h"
#include "world/WorldAlbas.h"
#include "world/WorldManager.h"

namespace {

constexpr AlbaAutoSellTimers::Span ONE_SECOND{1};

// Null when the world, its workers or this worker's figure does not exist; the countdown goes on
// without a gauge.
GiftGage* GageOf(int index) {
    WorldManager* world = WorldManager::Instance();
    WorldAlba* figure =
        world != nullptr && world->Albas() != nullptr ? world->Albas()->GetWorldAlba(index) : nullptr;
    return figure != nullptr ? figure->Gage() : nullptr;
}

std::optional<LocalTime> TrustedNow() {
    const TimeManager* clock = TimeManager::Instance();
    return clock != nullptr ? std::optional<LocalTime>(clock->CurrentTime()) : std::nullopt;
}

}  // namespace

// Hides the base class's Instance so that a missing object is created on demand, which takes a
// current runtime.
AlbaAutoSellTimers* AlbaAutoSellTimers::Instance() {
    if (AlbaAutoSellTimers* existing = Singleton<AlbaAutoSellTimers>::Instance()) {
        return existing;
    }
    engine::Runtime* runtime = engine::Runtime::Current();
    return runtime != nullptr ? runtime->CreateObject(OBJECT_NAME)->AddComponent<AlbaAutoSellTimers>()
                              : nullptr;
}

void AlbaAutoSellTimers::Awake() {
    SetWantsUpdate(false);
    RegisterSingleton();
}

bool AlbaAutoSellTimers::ValidIndex(int index) {
    return index >= 0 && index < AlbaConfig::ALBA_CNT;
}

void AlbaAutoSellTimers::OnStartProcess() {
    // A reload or a cleared game starts from what is stored now, not from what ran before.
    for (Item& item : _items) {
        StopProcess(item.cor);
        // Clears the seconds along with the handle, so no old remainder is left to read.
        item = Item{};
    }
    for (int i = 0; i < AlbaConfig::ALBA_CNT; ++i) {
        PlayAlbaAutoSellProcess(i, false);
    }
}

void AlbaAutoSellTimers::PlayAlbaAutoSellProcess(int index, bool restart) {
    if (!ValidIndex(index)) {
        return;
    }
    Item& item = _items[static_cast<size_t>(index)];
    if (restart) {
        StopProcess(item.cor);
        item.cor = {};
    }
    // Without a restart, a countdown under way is kept; a second one would take seconds off the
    // same item.
    if (!GetRuntime().Processes().IsRunning(item.cor)) {
        item.cor = StartProcess(AutoSellProcess(index));
    }
}

AlbaAutoSellTimers::Span AlbaAutoSellTimers::StoredRemainedTime(int index) const {
    const std::optional<LocalTime> now = TrustedNow();
    const std::string stored =
        GameServices::Prefs().GetString(SaveKey::Indexed(SaveKey::EndTime_AlbaAutoSell, index));
    const std::optional<LocalTime> end = TimeText::Parse(stored);
    // With no clock, or with an end time that does not parse, the worker has no time left.
    if (!now || !end) {
        return Span{0};
    }
    // The cast drops fractions, so 90.9 seconds become 90, and a passed end time gives zero
    // instead of a negative span.
    return std::max(Span{0}, std::chrono::duration_cast<Span>(*end - *now));
}

engine::Process AlbaAutoSellTimers::AutoSellProcess(int index) {
    Item& item = _items[static_cast<size_t>(index)];
    item.remainedTime = StoredRemainedTime(index);
    while (item.remainedTime > Span{0}) {
        // The second is taken off before the wait, so the figure read meanwhile is the time left
        // after it: a 3 second countdown shows 2, 1, 0 and ends after the third wait.
        item.remainedTime -= ONE_SECOND;
        co_await engine::WaitSeconds(1.0);
    }
    // Also reached at once when nothing was left to count, which turns the gauge's auto-sell off
    // at the start too.
    item.remainedTime = Span{0};
    if (GiftGage* gage = GageOf(index)) {
        gage->SetAutoSell(false);
    }
}

void AlbaAutoSellTimers::AddTime(int index, Span add) {
    const std::optional<LocalTime> now = TrustedNow();
    if (!ValidIndex(index) || !now) {
        return;
    }
    // The cap applies to the sum: 5 hours left plus 2 bought gives 6, not 7.
    const Span remained = std::min(RemainedTime(index) + add, MAX_TIME);
    GameServices::Prefs().SetString(SaveKey::Indexed(SaveKey::EndTime_AlbaAutoSell, index),
                                    TimeText::Format(*now + remained));
    // Paid for: the end time must outlast a crash right after.
    GameServices::Prefs().Flush();
    // Comes after the store, because the new countdown reads its length from there.
    PlayAlbaAutoSellProcess(index, true);
    if (GiftGage* gage = GageOf(index)) {
        gage->SetAutoSell(true);
    }
}

AlbaAutoSellTimers::Span AlbaAutoSellTimers::RemainedTime(int index) const {
    return ValidIndex(index) ? _items[static_cast<size_t>(index)].remainedTime : Span{0};
}

bool AlbaAutoSellTimers::IsRemainedTime(int index) const {
    // The comparison is strict: exactly 5 seconds left count as none, 6 count as running.
    return RemainedTime(index) > RUNNING_MARGIN;
}
