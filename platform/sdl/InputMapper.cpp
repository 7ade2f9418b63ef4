/*
 * Translates each SDL event into calls on the engine's input or into a signal returned to the
 * host. Mouse and touch share one set of small finger numbers, so _mouseDown and _fingers together
 * say which numbers are held, and both are consulted before a new press is accepted or numbered. A
 * press enters that state on its down event and leaves it on its up event or through CancelAll.
 * SetSizes has to be called with the current sizes before positions come out right.
 */
#include "platform/sdl/InputMapper.h"

#include "platform/engine/Input.h"

namespace sdl {

void InputMapper::SetSizes(int windowWidth, int windowHeight, int outputWidth, int outputHeight) {
    // Sizes of zero or less become 1, so WindowToScreen can divide by them.
    _windowWidth = windowWidth > 0 ? windowWidth : 1;
    _windowHeight = windowHeight > 0 ? windowHeight : 1;
    _outputWidth = outputWidth > 0 ? outputWidth : 1;
    _outputHeight = outputHeight > 0 ? outputHeight : 1;
}

// Scales to output pixels and turns y over, since SDL counts it downwards. With an 800 by 600
// window on a 1600 by 1200 output, (100, 150) becomes (200, 900).
engine::Vec2 InputMapper::WindowToScreen(float x, float y) const {
    const float sx = static_cast<float>(_outputWidth) / static_cast<float>(_windowWidth);
    const float sy = static_cast<float>(_outputHeight) / static_cast<float>(_windowHeight);
    return {x * sx, static_cast<float>(_outputHeight) - y * sy};
}

engine::Vec2 InputMapper::FingerToScreen(float x, float y) const {
    return {x * static_cast<float>(_outputWidth), (1.0f - y) * static_cast<float>(_outputHeight)};
}

eWindowSignal InputMapper::Handle(const SDL_Event& event, engine::Input& input) {
    switch (event.type) {
        case SDL_QUIT:
            return eWindowSignal::Close;
        // Touches are cancelled before the host hears of the pause, as their up events may not
        // arrive in the background.
        case SDL_APP_DIDENTERBACKGROUND:
            CancelAll(input);
            return eWindowSignal::Pause;
        case SDL_APP_DIDENTERFOREGROUND:
            return eWindowSignal::Resume;
        case SDL_WINDOWEVENT:
            return HandleWindow(event.window, input);
        case SDL_KEYDOWN:
            // Holding the key down sends repeats; only the first press counts as back.
            if (!event.key.repeat && (event.key.keysym.scancode == SDL_SCANCODE_ESCAPE ||
                                      event.key.keysym.scancode == SDL_SCANCODE_AC_BACK)) {
                input.PressBack();
            }
            return eWindowSignal::None;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            HandleMouseButton(event.button, input);
            return eWindowSignal::None;
        case SDL_MOUSEMOTION:
            // Moves without a held button are not passed on: the engine sees the mouse only as a
            // finger that is down.
            if (_mouseDown && event.motion.which != SDL_TOUCH_MOUSEID) {
                input.TouchMove(MOUSE_FINGER, WindowToScreen(static_cast<float>(event.motion.x),
                                                             static_cast<float>(event.motion.y)));
            }
            return eWindowSignal::None;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event.tfinger, event.type, input);
            return eWindowSignal::None;
        case SDL_MOUSEWHEEL: {
            // A mouse has no pinch: its wheel zooms the view instead.
            const float steps = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY
                                                                                : event.wheel.preciseY;
            input.Scroll(steps, WindowToScreen(static_cast<float>(event.wheel.mouseX),
                                               static_cast<float>(event.wheel.mouseY)));
            return eWindowSignal::None;
        }
        default:
            return eWindowSignal::None;
    }
}

void InputMapper::HandleMouseButton(const SDL_MouseButtonEvent& button, engine::Input& input) {
    // Events SDL made up from touches are already here as fingers.
    if (button.button != SDL_BUTTON_LEFT || button.which == SDL_TOUCH_MOUSEID) {
        return;
    }
    const engine::Vec2 at = WindowToScreen(static_cast<float>(button.x), static_cast<float>(button.y));
    if (button.type == SDL_MOUSEBUTTONDOWN) {
        for (const auto& [id, finger] : _fingers) {
            if (finger == MOUSE_FINGER) {
                return;  // a touch holds finger 0; the mouse waits until it lifts
            }
        }
        _mouseDown = true;
        input.TouchDown(MOUSE_FINGER, at);
    } else if (_mouseDown) {
        _mouseDown = false;
        input.TouchUp(MOUSE_FINGER, at);
    }
}

// Hands out the lowest number not in use: with 0 and 2 held, the next finger gets 1. The loop ends
// because only finitely many numbers are taken.
int InputMapper::AllocateFinger(SDL_FingerID id) {
    for (int candidate = 0;; ++candidate) {
        // A held mouse button is not in _fingers, so its number has to be ruled out separately;
        // the first touch then becomes 1.
        bool taken = _mouseDown && candidate == MOUSE_FINGER;
        for (const auto& [other, finger] : _fingers) {
            taken = taken || finger == candidate;
        }
        if (!taken) {
            _fingers[id] = candidate;
            return candidate;
        }
    }
}

void InputMapper::HandleFinger(const SDL_TouchFingerEvent& finger, Uint32 type, engine::Input& input) {
    if (finger.touchId == SDL_MOUSE_TOUCHID) {
        return;  // the mouse, already handled as finger 0
    }
    const engine::Vec2 at = FingerToScreen(finger.x, finger.y);
    const auto known = _fingers.find(finger.fingerId);
    if (type == SDL_FINGERDOWN) {
        // A second down for a finger that is already known keeps its number instead of taking
        // another.
        const int id = known != _fingers.end() ? known->second : AllocateFinger(finger.fingerId);
        input.TouchDown(id, at);
        return;
    }
    // Motion or release of a finger without an entry, such as one still on the glass after
    // CancelAll, is ignored until it goes down again.
    if (known == _fingers.end()) {
        return;
    }
    if (type == SDL_FINGERMOTION) {
        input.TouchMove(known->second, at);
    } else {
        // The number is read from the entry, so the entry may be erased only after this call. From
        // then on the number is free for the next touch.
        input.TouchUp(known->second, at);
        _fingers.erase(known);
    }
}

eWindowSignal InputMapper::HandleWindow(const SDL_WindowEvent& window, engine::Input& input) {
    switch (window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            return eWindowSignal::Close;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Buttons released while the window did not listen would stay pressed forever.
            CancelAll(input);
            return eWindowSignal::Pause;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return eWindowSignal::Resume;
        default:
            return eWindowSignal::None;
    }
}

// Ends each held press as cancelled, not released, and forgets it. The up events that may still
// come find no press and do nothing, so the engine does not get a second end for the same finger.
void InputMapper::CancelAll(engine::Input& input) {
    if (_mouseDown) {
        _mouseDown = false;
        input.TouchCancel(MOUSE_FINGER);
    }
    for (const auto& [id, finger] : _fingers) {
        input.TouchCancel(finger);
    }
    _fingers.clear();
}

}  // namespace sdl
