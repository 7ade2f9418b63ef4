#include "platform/engine/Input.h"

#include <algorithm>

namespace engine {

Input::RawFinger& Input::Finger(int fingerId) {
    for (auto& f : _fingers) {
        if (f.fingerId == fingerId) {
            return f;
        }
    }
    _fingers.push_back(RawFinger{fingerId});
    return _fingers.back();
}

void Input::TouchDown(int fingerId, Vec2 position) {
    RawFinger& f = Finger(fingerId);
    f.position = position;
    f.lastFramePosition = position;
    f.down = true;
    f.beganPending = true;
    f.endPending = false;
    f.cancelPending = false;
}

void Input::TouchMove(int fingerId, Vec2 position) {
    RawFinger& f = Finger(fingerId);
    if (f.down) {
        f.position = position;
    }
}

void Input::TouchUp(int fingerId, Vec2 position) {
    RawFinger& f = Finger(fingerId);
    if (f.down || f.beganPending) {
        f.position = position;
        f.endPending = true;
    }
}

void Input::TouchCancel(int fingerId) {
    RawFinger& f = Finger(fingerId);
    if (f.down || f.beganPending) {
        f.cancelPending = true;
    }
}

const Touch* Input::FindTouch(int fingerId) const {
    for (const auto& t : _touches) {
        if (t.fingerId == fingerId) {
            return &t;
        }
    }
    return nullptr;
}

void Input::BeginFrame() {
    _touches.clear();
    _backDown = _backPending;
    _backPending = false;
    for (auto& f : _fingers) {
        if (!f.down) {
            continue;
        }
        Touch t;
        t.fingerId = f.fingerId;
        t.position = f.position;
        // A touch that begins and ends between two frames still shows its Began phase first; it ends
        // on the following frame, so every tap is seen as down and then up.
        if (f.beganPending) {
            t.phase = eTouchPhase::Began;
            t.deltaPosition = {};
            f.beganPending = false;
        } else if (f.cancelPending) {
            t.phase = eTouchPhase::Canceled;
            t.deltaPosition = f.position - f.lastFramePosition;
            f.down = false;
        } else if (f.endPending) {
            t.phase = eTouchPhase::Ended;
            t.deltaPosition = f.position - f.lastFramePosition;
            f.down = false;
        } else {
            t.deltaPosition = f.position - f.lastFramePosition;
            t.phase = (t.deltaPosition == Vec2{}) ? eTouchPhase::Stationary : eTouchPhase::Moved;
        }
        f.lastFramePosition = f.position;
        _touches.push_back(t);
    }
    std::erase_if(_fingers, [](const RawFinger& f) { return !f.down; });
}

}  // namespace engine
