// The real scene on a virtual device clock for the rewards of time: a finished tutorial (so the clock's
// start-of-game checks run at once), restarts of the program at chosen device times, and the stored keys
// the checks read.
#pragma once

#include <string>

#include "../ads/AdFixture.h"
#include "core/SaveKey.h"
#include "platform/headless/VirtualClock.h"
#include "time/TimeManager.h"

class RewardsFixture : public AdFixture {
protected:
    static constexpr const char* DEVICE_TIME = "2026/12/24 10:00:00";

    void SetUp() override {
        AdFixture::SetUp();
        device.SetLocalTime(DEVICE_TIME);
        runtime->SetClock(&device);
        prefs.SetInt(SaveKey::Tutorial_SavePoint, 7);
        prefs.SetInt(SaveKey::SawIntro, 1);
        // These tests start from a game that has never claimed attendance.
        prefs.DeleteKey(SaveKey::LastAttendanceDay);
    }

    // The program quits and starts again at `localTime` on the device clock, offline.
    void RestartAt(const char* localTime) {
        QuitProgram();
        StartAgainAt(localTime);
    }
    // The program quits (saving as it does) and a new one is made, not yet started: the store can be
    // changed in between.
    void QuitProgram() {
        runtime->Quit();
        Frame();
        started = false;
        SetUpRuntimeAgain();
        UseMainScene();
    }
    void StartAgainAt(const char* localTime) { StartAt(localTime); }

    void StartAt(const char* localTime) {
        ASSERT_TRUE(device.SetLocalTime(localTime)) << localTime;
        runtime->SetClock(&device);
        Start();
    }

    TimeManager& clock() { return *TimeManager::Instance(); }
    int Mana() { return save().Mana(); }
    int GoldenMana() { return save().GoldenMana(); }

    headless::VirtualClock device;
};
