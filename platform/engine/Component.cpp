/*
 * Connects a component to its owner and the runtime. Enabling goes through the owner, which sends
 * OnEnable and OnDisable, while processes and timers are registered with the runtime under this
 * component's pointer, so that they can be ended together. These calls need the owner that
 * GameObject sets on attaching, so a constructor cannot use them; SetWantsUpdate and IsEffective
 * also work before that.
 */
#include "platform/engine/Component.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace engine {

Transform& Component::GetTransform() const {
    return _owner->GetTransform();
}

Runtime& Component::GetRuntime() const {
    return _owner->GetRuntime();
}

bool Component::IsEffective() const {
    return _enabled && !_destroyed && _owner && _owner->ActiveInHierarchy();
}

void Component::SetWantsUpdate(bool wants) {
    if (_wantsUpdate == wants) {
        return;
    }
    _wantsUpdate = wants;
    // A constructor may call this before there is an owner; GameObject::Attach then counts the
    // component by its flag.
    if (_owner != nullptr) {
        _owner->CountUpdaters(wants ? 1 : -1);
    }
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    // Comes before the return below, so it also happens while the object is inactive.
    if (enabled && _wantsUpdate) {
        _owner->GetRuntime().InvalidateUpdateOrder();
    }
    if (!_owner->ActiveInHierarchy()) {
        return;
    }
    if (enabled) {
        _owner->SendEnable(*this);
    } else {
        _owner->SendDisable(*this);
    }
}

ProcessHandle Component::StartProcess(Process process) {
    if (!IsEffective()) {
        GetRuntime().Log().Error("process not started: '" + _owner->Name() + "' is not active");
        return {};
    }
    return GetRuntime().Processes().Start(this, std::move(process));
}

void Component::StopProcess(ProcessHandle handle) {
    GetRuntime().Processes().Stop(handle);
}

void Component::StopAllProcesses() {
    GetRuntime().Processes().StopAllOf(this);
}

TimerId Component::Invoke(std::function<void()> action, double delaySeconds) {
    Runtime& rt = GetRuntime();
    return rt.Timers().Add(this, std::move(action), rt.Time() + delaySeconds, 0.0, rt.FrameCount());
}

TimerId Component::InvokeRepeating(std::function<void()> action, double firstDelay, double period) {
    Runtime& rt = GetRuntime();
    // Invoke passes a period of 0.0 for a single call, so zero or less becomes a tiny positive
    // period here and still repeats.
    return rt.Timers().Add(this, std::move(action), rt.Time() + firstDelay, period > 0.0 ? period : 1e-9,
                           rt.FrameCount());
}

void Component::CancelInvoke(TimerId id) {
    GetRuntime().Timers().Cancel(id);
}

void Component::CancelAllInvokes() {
    GetRuntime().Timers().CancelAllOf(this);
}

bool Component::IsInvoking(TimerId id) const {
    return GetRuntime().Timers().IsPending(id);
}

}  // namespace engine
