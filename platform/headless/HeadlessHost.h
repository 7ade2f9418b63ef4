// The host without a window: a runtime stepped by a fixed frame time, a virtual device clock, a seeded
// random source, injected input, and recorders of everything the game sends out. Every game test and
// every headless run of the game goes through it, so the same inputs always give the same frames.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Runtime.h"
#include "platform/headless/AnalyticsRecorder.h"
#include "platform/headless/AudioRecorder.h"
#include "platform/headless/LinkRecorder.h"
#include "platform/headless/LogRecorder.h"
#include "platform/headless/ParticleRecorder.h"
#include "platform/headless/ScriptedAds.h"
#include "platform/headless/ScriptedWebTime.h"
#include "platform/headless/VirtualClock.h"
#include "platform/script/ScriptHost.h"

namespace headless {

struct HeadlessOptions {
    static constexpr double DEFAULT_FRAME_TIME = 1.0 / 60.0;
    static constexpr uint64_t DEFAULT_SEED = 20261201;

    int screenWidth = 1280;
    int screenHeight = 720;
    double frameTime = DEFAULT_FRAME_TIME;
    uint64_t seed = DEFAULT_SEED;
    std::string startLocalTime = VirtualClock::DEFAULT_LOCAL_TIME;
    std::chrono::seconds utcOffset{0};
};

class HeadlessHost final : public script::ScriptHost {
public:
    // Throws std::invalid_argument for a screen, frame time or start time that cannot be run.
    explicit HeadlessHost(const HeadlessOptions& options = {});
    ~HeadlessHost() override;

    engine::Runtime& GetRuntime() override { return _runtime; }
    // Each frame first moves the device clock by the frame time, paused or not: real time goes on while
    // the game is in the background.
    void RunFrames(int count) override;
    double FrameTime() const override { return _frameTime; }
    bool SetDeviceClock(const std::string& localTime, std::string& error) override;
    bool AdvanceDeviceClock(double seconds, std::string& error) override;
    bool Screenshot(const std::string& path, std::string& error) override;
    bool SetWebClock(const std::string& localTime, std::string& error) override;
    bool AdvanceWebClock(double seconds, std::string& error) override;
    bool SetWebTimeAnswer(services::eWebTimeResult answer, std::string& error) override;
    bool Ads(script::eAdsAction action, std::string& error) override;

    // Runs frames until at least `seconds` more have passed on the host's frame clock.
    void RunSeconds(double seconds);
    // Finger 0 goes down at a screen point (engine convention: pixels from the bottom left) and is lifted
    // one frame later; two frames run.
    void Tap(engine::Vec2 screenPoint);

    VirtualClock& Clock() { return _clock; }
    AudioRecorder& Audio() { return _audio; }
    ParticleRecorder& Particles() { return _particles; }
    LogRecorder& Log() { return _log; }
    LinkRecorder& Links() { return _links; }
    AnalyticsRecorder& Analytics() { return _analytics; }
    ScriptedWebTime& WebTime() { return _webTime; }
    ScriptedAds& RewardedAds() { return _ads; }

private:
    // Declared before the runtime: the runtime's teardown still stops sounds and writes to the log.
    VirtualClock _clock;
    AudioRecorder _audio;
    ParticleRecorder _particles;
    LogRecorder _log;
    LinkRecorder _links;
    AnalyticsRecorder _analytics;
    ScriptedWebTime _webTime;
    ScriptedAds _ads;
    double _frameTime;
    engine::Runtime _runtime;
};

}  // namespace headless
