// Touches and keys of the current frame, built from the raw events a host injects between frames.
#pragma once

#include <vector>

#include "platform/engine/Math.h"

namespace engine {

enum class eTouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Positions are screen pixels with the origin at the bottom left, y up.
struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    eTouchPhase phase = eTouchPhase::Began;
};

class Input {
public:
    // Host side: raw events, applied at the start of the next frame. The mouse is finger 0. A finger that
    // lifts and touches again between two frames shows its Ended before the new Began.
    void TouchDown(int fingerId, Vec2 position);
    void TouchMove(int fingerId, Vec2 position);
    void TouchUp(int fingerId, Vec2 position);
    void TouchCancel(int fingerId);
    void PressBack() { _backPending = true; }
    // A mouse wheel turned by `steps` (positive away from the player) with the pointer at `position`.
    void Scroll(float steps, Vec2 position);

    // Game side, valid for the whole frame.
    int TouchCount() const { return static_cast<int>(_touches.size()); }
    const Touch& GetTouch(int index) const { return _touches[static_cast<size_t>(index)]; }
    const std::vector<Touch>& Touches() const { return _touches; }
    const Touch* FindTouch(int fingerId) const;
    bool BackKeyDown() const { return _backDown; }
    // Wheel steps of this frame (0 without a wheel) and where the pointer was.
    float ScrollSteps() const { return _scrollSteps; }
    Vec2 ScrollPosition() const { return _scrollPosition; }

    // Turns the raw events since the last frame into this frame's touches.
    void BeginFrame();

private:
    // One touch from down to up, in the order the touches began.
    struct RawTouch {
        int fingerId = 0;
        Vec2 downPosition;
        Vec2 position;
        Vec2 lastFramePosition;
        bool beganShown = false;
        bool ended = false;
        bool cancelled = false;
        bool done = false;
    };

    // The newest touch of a finger that has not been lifted yet, or nullptr.
    RawTouch* OpenTouch(int fingerId);
    bool Shown(int fingerId) const;

    std::vector<RawTouch> _raw;
    std::vector<Touch> _touches;
    bool _backPending = false;
    bool _backDown = false;
    float _scrollPending = 0.0f;
    float _scrollSteps = 0.0f;
    Vec2 _scrollPosition;
};

}  // namespace engine
