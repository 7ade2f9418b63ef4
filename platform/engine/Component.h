// Base of every behaviour attached to a GameObject: lifecycle calls, timed processes and delayed calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/engine/Process.h"

namespace engine {

class GameObject;
class Runtime;
class Transform;

using TimerId = uint64_t;

class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& Owner() const { return *_owner; }
    Transform& GetTransform() const;
    Runtime& GetRuntime() const;

    // A disabled component gets no Update and counts as not effective, like an inactive object.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an effective object.
    bool IsEffective() const;

    // Runs the process until its first wait, then on later frames; stops when this object is deactivated
    // or destroyed.
    ProcessHandle StartProcess(Process process);
    void StopProcess(ProcessHandle handle);
    void StopAllProcesses();

    // Calls `action` after `delaySeconds` of game time. Timers survive deactivation and end with the
    // component.
    TimerId Invoke(std::function<void()> action, double delaySeconds);
    // First after `firstDelay`, then every `period` seconds; at most once a frame.
    TimerId InvokeRepeating(std::function<void()> action, double firstDelay, double period);
    void CancelInvoke(TimerId id);
    void CancelAllInvokes();
    bool IsInvoking(TimerId id) const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Update() is called only for components that say they need it, so idle components cost nothing a frame.
    void SetWantsUpdate(bool wants);

private:
    friend class GameObject;
    friend class Runtime;

    GameObject* _owner = nullptr;
    bool _enabled = true;
    bool _started = false;
    bool _enabledCalled = false;
    bool _destroyed = false;
    bool _wantsUpdate = true;
    // Where the runtime keeps this component until it starts, so that forgetting it costs no search.
    static constexpr size_t NO_START_SLOT = static_cast<size_t>(-1);
    size_t _startSlot = NO_START_SLOT;
};

}  // namespace engine
