#include "platform/sdl/FramePacing.h"

namespace sdl {

double ClampFrameTime(double elapsedSeconds) {
    if (!(elapsedSeconds > 0.0)) {
        return 0.0;
    }
    return elapsedSeconds > MAX_FRAME_TIME ? MAX_FRAME_TIME : elapsedSeconds;
}

double FramePeriod(int targetFrameRate) {
    const int rate =
        targetFrameRate > 0 && targetFrameRate < MAX_FRAME_RATE ? targetFrameRate : MAX_FRAME_RATE;
    return 1.0 / rate;
}

bool ShouldDraw(double sinceInput, double sinceDrawn) {
    // A little early rather than a frame late: the loop's frames do not fall exactly on the period.
    constexpr double IDLE_PERIOD = 1.0 / IDLE_FRAME_RATE - 0.5 / MAX_FRAME_RATE;
    return sinceInput < IDLE_AFTER_SECONDS || sinceDrawn >= IDLE_PERIOD;
}

}  // namespace sdl
