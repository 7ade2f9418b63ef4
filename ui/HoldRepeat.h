// Hold-to-repeat of upgrade buttons: after a first wait, a step repeats at a shorter period while the
// button stays held and the step can be paid. One flag serves every button it is given, so a second
// button pressed during a hold is ignored.
#pragma once

#include <functional>
#include <utility>

#include "platform/engine/Process.h"

namespace engine {
class Component;
}

class HoldRepeat {
public:
    struct Hold {
        // Tested before every step; false ends the hold and runs `closing`.
        std::function<bool()> canStep;
        std::function<void()> step;
        std::function<void()> closing;
        // The step waits its period before it runs instead of after.
        bool waitBeforeStep = false;
    };

    HoldRepeat(engine::Component& owner, double delaySeconds, double periodSeconds);

    // The press of a button: false, and nothing starts, while any button of this object is held.
    bool Press(Hold hold);
    // The release, or a step that ends the hold itself (a milestone): the closing step does not run.
    void Release();
    bool IsHeld() const { return _held; }
    // Whether the last press has stepped by holding; asking forgets it, so the click that ends a hold
    // can tell itself from a plain tap.
    bool TakeStepped() { return std::exchange(_stepped, false); }

private:
    engine::Process Run(Hold hold);
    // One step; false when the step itself released the hold.
    bool Step(const Hold& hold);

    engine::Component& _owner;
    double _delay;
    double _period;
    bool _held = false;
    bool _stepped = false;
    bool _inStep = false;
    engine::ProcessHandle _process;
};
