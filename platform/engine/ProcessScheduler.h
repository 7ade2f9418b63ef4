// Keeps the started timed processes and resumes each one whose wait is over, once a frame.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Process.h"

namespace engine {

class Component;
class DevLog;

class ProcessScheduler {
public:
    explicit ProcessScheduler(DevLog& log) : _log(log) {}

    // Runs the process at once until its first wait.
    ProcessHandle Start(const Component* owner, Process process);
    void Stop(ProcessHandle handle);
    void StopAllOf(const Component* owner);
    void StopAll();
    bool IsRunning(ProcessHandle handle) const;
    size_t RunningCount() const;
    // True while a process step is running.
    bool InsideProcess() const { return !_executing.empty(); }

    void ResumeDue(uint64_t frame, double time);

private:
    struct Slot {
        uint64_t id = 0;
        const Component* owner = nullptr;
        Process process;
        bool stopped = false;
    };

    static ProcessPromise& Leaf(ProcessPromise& top);
    static bool IsDue(const ProcessPromise& leaf, uint64_t frame, double time);
    void Resume(size_t index, ProcessPromise& leaf);
    void Release(Slot& slot);
    bool IsExecuting(uint64_t id) const;
    void Compact();

    DevLog& _log;
    std::vector<Slot> _slots;
    std::vector<uint64_t> _executing;
    uint64_t _nextId = 0;
    int _iterating = 0;
    bool _needsCompact = false;
};

}  // namespace engine
