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
    // Host side: raw events, applied at the start of the next frame. The mouse is finger 0.
    void TouchDown(int fingerId, Vec2 position);
    void TouchMove(int fingerId, Vec2 position);
    void TouchUp(int fingerId, Vec2 position);
    void TouchCancel(int fingerId);
    void PressBack() { _backPending = true; }

    // Game side, valid for the whole frame.
    int TouchCount() const { return static_cast<int>(_touches.size()); }
    const Touch& GetTouch(int index) const { return _touches[static_cast<size_t>(index)]; }
    const std::vector<Touch>& Touches() const { return _touches; }
    const Touch* FindTouch(int fingerId) const;
    bool BackKeyDown() const { return _backDown; }

    // Turns the raw events since the last frame into this frame's touches.
    void BeginFrame();

private:
    struct RawFinger {
        int fingerId = 0;
        Vec2 position;
        Vec2 lastFramePosition;
        bool down = false;
        bool beganPending = false;
        bool endPending = false;
        bool cancelPending = false;
    };

    RawFinger& Finger(int fingerId);

    std::vector<RawFinger> _fingers;
    std::vector<Touch> _touches;
    bool _backPending = false;
    bool _backDown = false;
};

}  // namespace engine
