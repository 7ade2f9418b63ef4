// The game's managers on a virtual device clock and the scripted time endpoint, with the steps the clock
// runs recorded by name, so the start-up, the refreshes and the day checks can be followed frame by frame.
#pragma once

#include <string>
#include <vector>

#include "platform/headless/VirtualClock.h"
#include "scene/GameManagers.h"
#include "support/GameFixture.h"
#include "time/TimeManager.h"
#include "time/TimeText.h"

class ClockFixture : public GameFixture {
protected:
    using Steps = std::vector<std::string>;

    // Steps are plain functions, so the record they write to is a plain global.
    static Steps& Ran() {
        static Steps ran;
        return ran;
    }

    static TimeManager::StartOrder RecordingOrder() {
        return {.atLoad = {[] { Ran().emplace_back("cover up"); }},
                .atStart = {[] { TimeManager::Instance()->ScheduleMidnightRefresh(); },
                            [] { Ran().emplace_back("ui"); }, [] { Ran().emplace_back("cover down"); }},
                .atCheck = {[] { Ran().emplace_back("check"); }}};
    }

    void SetUp() override {
        GameFixture::SetUp();
        Ran().clear();
        device.SetLocalTime(DEVICE_TIME);
        runtime->SetClock(&device);
        HandOrder(RecordingOrder);
    }

    // The game's managers, with this order handed to the clock in place of the scene's.
    void HandOrder(TimeManager::StartOrder (*order)()) {
        runtime->Scenes().RegisterBuilder(SCENE, [order](engine::Runtime& rt) {
            BuildStateManagers(rt);
            TimeManager::Instance()->SetStartOrder(order());
            BuildGameManager(rt);
        });
    }

    void Net(bool on) { runtime->GetPlatform().internetReachable = on; }

    // The device clock moves with the frames, as the host's does.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            device.Advance(FRAME);
            webTime.Tick(FRAME);
            runtime->Step(FRAME);
        }
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    // One long frame: timers due inside it fire once, as after a long stall.
    void Jump(double seconds) {
        device.Advance(seconds);
        webTime.Tick(seconds);
        runtime->Step(seconds);
    }

    static LocalTime At(const char* text) { return *TimeText::Parse(text); }
    std::string StoredPlayTime() { return prefs.GetString("LastPlayTime", "(none)"); }

    TimeManager& clock() { return *TimeManager::Instance(); }

    static constexpr const char* DEVICE_TIME = "2026/12/24 10:00:00";
    static constexpr const char* WEB_TIME = "2027/03/04 05:06:07";
    headless::VirtualClock device;
};
