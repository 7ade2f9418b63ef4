#include "platform/engine/Input.h"

#include <algorithm>

namespace engine {

Input::RawTouch* Input::OpenTouch(int fingerId) {
    for (auto it = _raw.rbegin(); it != _raw.rend(); ++it) {
        if (it->fingerId == fingerId) {
            return it->ended || it->cancelled ? nullptr : &*it;
        }
    }
    return nullptr;
}

void Input::TouchDown(int fingerId, Vec2 position) {
    if (RawTouch* open = OpenTouch(fingerId); open != nullptr && !open->beganShown) {
        open->downPosition = open->position = open->lastFramePosition = position;
        return;
    }
    // A down on a finger that is still down (a lost up) ends the old touch first.
    if (RawTouch* open = OpenTouch(fingerId)) {
        open->ended = true;
    }
    _raw.push_back(RawTouch{fingerId, position, position, position});
}

void Input::TouchMove(int fingerId, Vec2 position) {
    if (RawTouch* open = OpenTouch(fingerId)) {
        open->position = position;
    }
}

void Input::TouchUp(int fingerId, Vec2 position) {
    if (RawTouch* open = OpenTouch(fingerId)) {
        open->position = position;
        open->ended = true;
    }
}

void Input::TouchCancel(int fingerId) {
    if (RawTouch* open = OpenTouch(fingerId)) {
        open->cancelled = true;
    }
}

void Input::Scroll(float steps, Vec2 position) {
    _scrollPending += steps;
    _scrollPosition = position;
}

const Touch* Input::FindTouch(int fingerId) const {
    for (const auto& t : _touches) {
        if (t.fingerId == fingerId) {
            return &t;
        }
    }
    return nullptr;
}

bool Input::Shown(int fingerId) const {
    return FindTouch(fingerId) != nullptr;
}

void Input::BeginFrame() {
    _touches.clear();
    _backDown = _backPending;
    _backPending = false;
    _scrollSteps = _scrollPending;
    _scrollPending = 0.0f;
    for (RawTouch& raw : _raw) {
        // One touch per finger a frame: a later touch of the same finger waits for the earlier to end.
        if (Shown(raw.fingerId)) {
            continue;
        }
        Touch t;
        t.fingerId = raw.fingerId;
        if (!raw.beganShown) {
            // A touch that begins and ends between two frames still shows its Began first and ends on the
            // following frame, so every tap is seen as down and then up.
            raw.beganShown = true;
            t.phase = eTouchPhase::Began;
            t.position = raw.downPosition;
            raw.lastFramePosition = raw.downPosition;
        } else {
            t.position = raw.position;
            t.deltaPosition = raw.position - raw.lastFramePosition;
            if (raw.cancelled) {
                t.phase = eTouchPhase::Canceled;
                raw.done = true;
            } else if (raw.ended) {
                t.phase = eTouchPhase::Ended;
                raw.done = true;
            } else {
                t.phase = (t.deltaPosition == Vec2{}) ? eTouchPhase::Stationary : eTouchPhase::Moved;
            }
            raw.lastFramePosition = raw.position;
        }
        _touches.push_back(t);
    }
    std::erase_if(_raw, [](const RawTouch& raw) { return raw.done; });
}

}  // namespace engine
