/*
 * Runs a held button's step repeatedly as a process on the owner component. Press starts the
 * process, and `_held` is the signal it shares with Release: the loop tests it before each round
 * and after each step.
 */
#include "ui/HoldRepeat.h"

#include <utility>

#include "platform/engine/Component.h"

HoldRepeat::HoldRepeat(engine::Component& owner, double delaySeconds, double periodSeconds)
    : _owner(owner), _delay(delaySeconds), _period(periodSeconds) {}

bool HoldRepeat::Press(Hold hold) {
    if (_held) {
        return false;
    }
    _held = true;
    _stepped = false;
    _owner.StopProcess(_process);
    _process = _owner.StartProcess(Run(std::move(hold)));
    return true;
}

void HoldRepeat::Release() {
    _held = false;
    // A step that ends the hold runs inside the process: the process returns by itself then.
    if (!_inStep) {
        _owner.StopProcess(_process);
        _process = {};
    }
}

bool HoldRepeat::Step(const Hold& hold) {
    _stepped = true;
    _inStep = true;
    hold.step();
    _inStep = false;
    return _held;
}

engine::Process HoldRepeat::Run(Hold hold) {
    co_await engine::WaitSeconds(_delay);
    // An empty `canStep` counts as permission. With a delay of 0.5 and a period of 0.1, steps run
    // at about 0.5, 0.6 and 0.7 seconds; with `waitBeforeStep` the first comes at 0.6.
    while (_held && (!hold.canStep || hold.canStep())) {
        if (hold.waitBeforeStep) {
            co_await engine::WaitSeconds(_period);
        }
        if (!Step(hold)) {
            co_return;
        }
        if (!hold.waitBeforeStep) {
            co_await engine::WaitSeconds(_period);
        }
    }
    // Still held here means that `canStep` refused, not that the button was let go.
    if (_held && hold.closing) {
        hold.closing();
    }
}
