/*
 * Wires the clock, recorders and scripted services to a runtime and drives it frame by frame.
 * RunSeconds and Tap both go through RunFrames, which moves the device clock and web time before
 * each runtime step. The remaining methods carry out script commands and can return false with an
 * error text when one cannot be done.
 */
#include "platform/headless/HeadlessHost.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace headless {

namespace {
double CheckedFrameTime(double frameTime) {
    // Written as a negated comparison so that NaN is refused too; the check runs in the
    // initializer list, before the runtime is constructed.
    if (!(frameTime > 0.0) || !std::isfinite(frameTime)) {
        throw std::invalid_argument("the frame time must be a positive number of seconds");
    }
    return frameTime;
}
}  // namespace

HeadlessHost::HeadlessHost(const HeadlessOptions& options)
    : _clock(options.utcOffset), _frameTime(CheckedFrameTime(options.frameTime)) {
    if (options.screenWidth <= 0 || options.screenHeight <= 0) {
        throw std::invalid_argument("the screen must be at least 1x1 pixels");
    }
    if (!_clock.SetLocalTime(options.startLocalTime)) {
        throw std::invalid_argument("the start time must be \"yyyy/MM/dd HH:mm:ss\": " +
                                    options.startLocalTime);
    }
    _runtime.GetScreen() = {options.screenWidth, options.screenHeight};
    _runtime.GetRandom().Seed(options.seed);
    _runtime.SetClock(&_clock);
    _audio.Attach(&_runtime);
    _runtime.SetAudio(&_audio);
    _runtime.AddObserver(&_particles);
    _webTime.Attach(&_runtime);
    _ads.Attach(&_runtime);
    _runtime.Log().AddSink([this](std::string_view line) { _log.Record(line); });
}

HeadlessHost::~HeadlessHost() {
    // Runs before any member is destroyed, so the runtime's teardown no longer reports to the
    // recorder.
    _runtime.RemoveObserver(&_particles);
}

void HeadlessHost::RunFrames(int count) {
    // After quit the game does nothing more, and a run that was asked for hours would only spin.
    for (int i = 0; i < count && !_runtime.QuitRequested(); ++i) {
        // Both clocks move first, so the game sees the time at the end of the frame it is
        // stepping.
        _clock.Advance(_frameTime);
        _webTime.Tick(_frameTime);
        _runtime.Step(_frameTime);
    }
}

void HeadlessHost::RunSeconds(double seconds) {
    for (int64_t left = script::FramesFor(seconds, _frameTime); left > 0;) {
        // RunFrames takes an int, so long runs are split: 3,000,000,000 frames run as
        // 2,147,483,647 and then 852,516,353. After a quit request the chunks return at once and
        // the loop still ends.
        const int chunk = static_cast<int>(std::min<int64_t>(left, INT32_MAX));
        RunFrames(chunk);
        left -= chunk;
    }
}

void HeadlessHost::Tap(engine::Vec2 screenPoint) {
    engine::Input& input = _runtime.GetInput();
    input.TouchDown(0, screenPoint);
    // The game needs a frame with the finger down; otherwise press and release would both arrive
    // before the same step.
    RunFrames(1);
    input.TouchUp(0, screenPoint);
    RunFrames(1);
}

bool HeadlessHost::SetDeviceClock(const std::string& localTime, std::string& error) {
    if (!_clock.SetLocalTime(localTime)) {
        error = "not a time of the form \"yyyy/MM/dd HH:mm:ss\" from " +
                std::string(VirtualClock::MIN_LOCAL_TIME) + " to " + VirtualClock::MAX_LOCAL_TIME + ": " +
                localTime;
        return false;
    }
    return true;
}

bool HeadlessHost::AdvanceDeviceClock(double seconds, std::string& /*error*/) {
    // No frame runs here. Web time moves along while it follows the device clock, but not once it
    // has a clock of its own.
    _clock.Advance(seconds);
    return true;
}

bool HeadlessHost::SetWebClock(const std::string& localTime, std::string& error) {
    if (!_webTime.SetLocalTime(localTime)) {
        error = "not a time of the form \"yyyy/MM/dd HH:mm:ss\": " + localTime;
        return false;
    }
    return true;
}

bool HeadlessHost::AdvanceWebClock(double seconds, std::string& /*error*/) {
    _webTime.Shift(seconds);
    return true;
}

bool HeadlessHost::SetWebTimeAnswer(services::eWebTimeResult answer, std::string& /*error*/) {
    _webTime.SetAnswer(answer);
    return true;
}

bool HeadlessHost::Screenshot(const std::string& /*path*/, std::string& error) {
    error = "screenshots need the windowed host; the headless host draws nothing";
    return false;
}

bool HeadlessHost::Ads(script::eAdsAction action, std::string& error) {
    switch (action) {
        case script::eAdsAction::Ready:
            _ads.SetMode(eAdsMode::Ready);
            return true;
        case script::eAdsAction::NotReady:
            _ads.SetMode(eAdsMode::NotReady);
            return true;
        case script::eAdsAction::LoadFail:
            _ads.SetMode(eAdsMode::LoadFail);
            return true;
        case script::eAdsAction::DisplayFail:
            _ads.SetMode(eAdsMode::DisplayFail);
            return true;
        case script::eAdsAction::Watch:
            return _ads.Watch(error);
        case script::eAdsAction::Close:
            return _ads.CloseEarly(error);
    }
    error = "unknown ads action";
    return false;
}

}  // namespace headless
