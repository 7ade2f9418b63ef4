// How long the interactive loop's frames are: the real time between frames, clamped so a stall (a
// breakpoint, a dragged window) does not jump the game ahead, and the period of the frame-rate cap.
#pragma once

namespace sdl {

inline constexpr int MAX_FRAME_RATE = 60;
inline constexpr double MAX_FRAME_TIME = 0.1;
inline constexpr double FIXED_FRAME_TIME = 1.0 / 60.0;

// The game time one frame advances for `elapsedSeconds` of real time.
double ClampFrameTime(double elapsedSeconds);

// Seconds per frame for the game's requested rate (<= 0: no request), never faster than MAX_FRAME_RATE.
double FramePeriod(int targetFrameRate);

}  // namespace sdl
