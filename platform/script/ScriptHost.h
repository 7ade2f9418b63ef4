// What an automation script needs from the host that runs it; the headless and the SDL host both offer it.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/script/Script.h"
#include "platform/services/WebTime.h"

namespace engine {
class Runtime;
}

namespace script {

class ScriptHost {
public:
    virtual ~ScriptHost() = default;

    virtual engine::Runtime& GetRuntime() = 0;
    // Steps `count` frames of the host's fixed frame time (drawing each one in a window).
    virtual void RunFrames(int count) = 0;
    virtual double FrameTime() const = 0;
    // Sets the virtual device clock to a local time "yyyy/MM/dd HH:mm:ss", or moves it by some seconds.
    // Hosts on the real clock return false with a reason.
    virtual bool SetDeviceClock(const std::string& localTime, std::string& error) = 0;
    virtual bool AdvanceDeviceClock(double seconds, std::string& error) = 0;
    // Saves the last drawn frame as PNG; hosts without a window return false with a reason.
    virtual bool Screenshot(const std::string& path, std::string& error) = 0;
    // The time endpoint the headless host answers itself: the time it reports (a local time, or moved by
    // some seconds) and how it answers. Hosts that ask the real endpoint keep these defaults.
    virtual bool SetWebClock(const std::string& /*localTime*/, std::string& error) {
        return RealEndpoint(error);
    }
    virtual bool AdvanceWebClock(double /*seconds*/, std::string& error) { return RealEndpoint(error); }
    virtual bool SetWebTimeAnswer(services::eWebTimeResult /*answer*/, std::string& error) {
        return RealEndpoint(error);
    }

    // The headless advertisement network: how it behaves, or what the player does with the shown
    // advertisement. A window shows its advertisements on the screen, where the player acts on them.
    virtual bool Ads(eAdsAction /*action*/, std::string& error) {
        error = "the window shows its advertisements on the screen; ads is for the headless host";
        return false;
    }

private:
    static bool RealEndpoint(std::string& error) {
        error = "this host asks the real time endpoint; webclock and webtime are for the headless host";
        return false;
    }
};

// Frames of `frameTime` that make up `seconds`, rounded up; the small allowance keeps 1 s at 60 frames of
// 1/60 s although 1/60 is not exact in binary.
inline int64_t FramesFor(double seconds, double frameTime) {
    const double frames = std::ceil(seconds / frameTime - 1e-9);
    return frames > 0.0 ? static_cast<int64_t>(frames) : 0;
}

}  // namespace script
