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

}  // namespace sdl
