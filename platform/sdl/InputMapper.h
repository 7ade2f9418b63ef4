// Turns SDL events into the engine's input: the left mouse button as finger 0, touch fingers as
// further fingers, Escape and the Android back key as the back key, and window events as app signals.
// Positions become output pixels with the origin at the bottom left.
#pragma once

#include <SDL.h>

#include <map>

#include "platform/engine/Math.h"

namespace engine {
class Input;
}

namespace sdl {

enum class eWindowSignal { None, Close, Pause, Resume };

class InputMapper {
public:
    static constexpr int MOUSE_FINGER = 0;

    // Mouse events come in window units; drawing and the engine work in output pixels (HiDPI).
    void SetSizes(int windowWidth, int windowHeight, int outputWidth, int outputHeight);

    // Feeds input events to `input`; returns what a window or app event asks of the host.
    eWindowSignal Handle(const SDL_Event& event, engine::Input& input);

private:
    engine::Vec2 WindowToScreen(float x, float y) const;
    // Finger coordinates are normalised to 0..1 over the window.
    engine::Vec2 FingerToScreen(float x, float y) const;
    void HandleMouseButton(const SDL_MouseButtonEvent& button, engine::Input& input);
    void HandleFinger(const SDL_TouchFingerEvent& finger, Uint32 type, engine::Input& input);
    eWindowSignal HandleWindow(const SDL_WindowEvent& window, engine::Input& input);
    int AllocateFinger(SDL_FingerID id);
    void CancelAll(engine::Input& input);

    int _windowWidth = 1;
    int _windowHeight = 1;
    int _outputWidth = 1;
    int _outputHeight = 1;
    bool _mouseDown = false;
    // SDL's finger ids are large and arbitrary; the game sees small ones, reused once lifted.
    std::map<SDL_FingerID, int> _fingers;
};

}  // namespace sdl
