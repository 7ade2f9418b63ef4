/*
 * Plays one state at a time on the owner. Update advances a normalized time and hands it to the
 * current clip's apply function. SetTrigger finds a rule and goes through Play, which resolves the
 * state name and calls Enter, the one place that switches the state and restarts its time.
 */
#include "platform/engine/Animator.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace engine {

namespace {
// CurrentState returns a reference, so the empty name needs storage that outlives the call.
const std::string NO_STATE;
}

void Animator::AddState(std::string name, AnimationClip clip) {
    _states.push_back(State{std::move(name), std::move(clip)});
    // The first state added starts at once, and its opening pose is applied during this call.
    if (_current < 0) {
        Enter(0);
    }
}

void Animator::AddTrigger(std::string trigger, std::string state) {
    _triggers.push_back(TriggerRule{std::move(trigger), std::move(state)});
}

int Animator::FindState(std::string_view name) const {
    for (size_t i = 0; i < _states.size(); ++i) {
        if (_states[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Animator::Enter(int index) {
    _current = index;
    _normalizedTime = 0.0f;
    const AnimationClip& clip = _states[static_cast<size_t>(index)].clip;
    if (clip.apply) {
        clip.apply(Owner(), 0.0f);
    }
}

void Animator::SetTrigger(std::string_view trigger) {
    // Rules are tried in the order they were added, so the first one wins when a trigger is listed
    // twice.
    for (const auto& rule : _triggers) {
        if (rule.trigger == trigger) {
            Play(rule.state);
            return;
        }
    }
    GetRuntime().Log().Error("Animator on '" + Owner().Name() + "': unknown trigger '" +
                             std::string(trigger) + "'");
}

void Animator::Play(std::string_view state) {
    const int index = FindState(state);
    if (index < 0) {
        GetRuntime().Log().Error("Animator on '" + Owner().Name() + "': unknown state '" +
                                 std::string(state) + "'");
        return;
    }
    Enter(index);
}

const std::string& Animator::CurrentState() const {
    return _current >= 0 ? _states[static_cast<size_t>(_current)].name : NO_STATE;
}

void Animator::Update() {
    if (_current < 0) {
        return;
    }
    State& state = _states[static_cast<size_t>(_current)];
    // A zero or negative duration counts as one second, which keeps the division below valid.
    const float duration = state.clip.duration > 0.0f ? state.clip.duration : 1.0f;
    _normalizedTime += static_cast<float>(GetRuntime().DeltaTime()) * speed / duration;
    if (_normalizedTime >= 1.0f) {
        if (state.clip.loop) {
            // Keeps the overshoot so a loop holds its rhythm: 1.2 goes on from 0.2.
            _normalizedTime -= std::floor(_normalizedTime);
        } else if (!state.clip.next.empty() && FindState(state.clip.next) >= 0) {
            Enter(FindState(state.clip.next));
            // Enter has already applied the new state's first pose; going on would apply the old
            // clip over it.
            return;
        } else {
            _normalizedTime = 1.0f;
        }
    }
    if (state.clip.apply) {
        state.clip.apply(Owner(), _normalizedTime);
    }
}

}  // namespace engine
