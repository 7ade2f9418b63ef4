// How long the interactive loop's frames are: the real time between frames, clamped so a stall (a
// breakpoint, a dragged window) does not jump the game ahead, and the period of the frame-rate cap;
// and which of them are drawn: every one while the player plays, a few a second once they leave the
// game alone, so an open window left for hours costs little. The game steps every frame either way.
#pragma once

namespace sdl {

inline constexpr int MAX_FRAME_RATE = 60;
inline constexpr double MAX_FRAME_TIME = 0.1;
inline constexpr double FIXED_FRAME_TIME = 1.0 / 60.0;
// Seconds without any input after which the window draws only IDLE_FRAME_RATE frames a second.
inline constexpr double IDLE_AFTER_SECONDS = 5.0;
inline constexpr int IDLE_FRAME_RATE = 10;

// The game time one frame advances for `elapsedSeconds` of real time.
double ClampFrameTime(double elapsedSeconds);

// Seconds per frame for the game's requested rate (<= 0: no request), never faster than MAX_FRAME_RATE.
double FramePeriod(int targetFrameRate);

// Whether a frame is drawn, `sinceInput` seconds after the last input and `sinceDrawn` after the last
// drawn frame.
bool ShouldDraw(double sinceInput, double sinceDrawn);

}  // namespace sdl
