// A fresh headless game on in-memory services: the managers' scene, frames stepped at 1/60 s.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameServices.h"
#include "core/Save.h"
#include "core/SaveKey.h"
#include "data/GameEnums.h"
#include "platform/engine/Runtime.h"
#include "platform/headless/ScriptedWebTime.h"
#include "platform/services/MemoryLocalization.h"
#include "platform/store/MemoryPreferences.h"
#include "scene/GameManagers.h"

class GameFixture : public ::testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60.0;
    // Without a network the clock starts the game 2 s after the first frame; a little more is waited so
    // the start has surely run. Written as a number, so a wrong delay in the game fails the tests.
    static constexpr double GAME_START_SECONDS = 2.1;
    static constexpr const char* SCENE = "Main";

    // The games of the tests start past the intro story and the tutorial, which cover or hold back most of
    // the screen, and with today's attendance claimed (a claim dated later than any test's day), so that
    // its popup does not open over them; a test of any of these stores the state it starts from.
    void SetUp() override {
        prefs.SetString(SaveKey::LastAttendanceDay, "9999/12/31 00:00:00");
        prefs.SetInt(SaveKey::SawIntro, 1);
        prefs.SetInt(SaveKey::Tutorial_SavePoint, ToInt(eNeedSavingTutorialStep::Clear));
        SetUpRuntimeAgain();
    }

    // A new runtime on the same services: a restart of the program.
    void SetUpRuntimeAgain() {
        GameServices::Provide({.preferences = &prefs, .localization = &localization, .webTime = &webTime});
        runtime = std::make_unique<engine::Runtime>();
        webTime.Attach(runtime.get());
        // Game tests start on the device clock unless they turn the network on: the scripted endpoint
        // answers a frame after each request.
        runtime->GetPlatform().internetReachable = false;
        runtime->Log().AddSink([this](std::string_view line) { log.emplace_back(line); });
        runtime->Scenes().RegisterBuilder(SCENE, [](engine::Runtime& rt) { BuildGameManagers(rt); });
        if (started) {
            StartGame();
        }
    }

    void TearDown() override {
        runtime.reset();
        GameServices::Clear();
    }

    void StartGame() {
        started = true;
        runtime->Scenes().LoadScene(SCENE);
    }

    void RunSeconds(double seconds) {
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) {
            runtime->Step(FRAME);
        }
    }

    int CountLog(std::string_view line) const {
        int n = 0;
        for (const auto& entry : log) {
            n += entry == line ? 1 : 0;
        }
        return n;
    }

    Save& save() { return *Save::Instance(); }
    AssetData& assets() { return Save::Instance()->GetAssetData(); }

    store::MemoryPreferences prefs;
    services::MemoryLocalization localization;
    headless::ScriptedWebTime webTime;
    std::unique_ptr<engine::Runtime> runtime;
    std::vector<std::string> log;
    bool started = false;
};
