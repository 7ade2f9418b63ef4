// Timed processes: C++20 coroutines that do a step, then wait a frame, some seconds of game time, a
// condition, or another process. The runtime's scheduler resumes them between Update and destruction.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

enum class eWaitKind { None, NextFrame, Seconds, Until, Child };

class Process;

struct ProcessPromise {
    eWaitKind waitKind = eWaitKind::None;
    // Seconds: the game time to resume at. NextFrame: the frame number after which to resume.
    double resumeAt = 0.0;
    uint64_t resumeAfterFrame = 0;
    std::function<bool()> condition;
    ProcessPromise* child = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr failure;
    bool isTopLevel = false;

    Process get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<ProcessPromise> h) noexcept {
                auto next = h.promise().continuation;
                return next ? next : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        return FinalAwaiter{};
    }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { failure = std::current_exception(); }
};

// A running or finished coroutine. Owns its frame: destroying a Process stops it, and the children it
// awaits with it.
class [[nodiscard]] Process {
public:
    using promise_type = ProcessPromise;
    using Handle = std::coroutine_handle<ProcessPromise>;

    Process() = default;
    explicit Process(Handle handle) : _handle(handle) {}
    Process(Process&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Process& operator=(Process&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    ~Process() { Reset(); }

    bool Valid() const { return static_cast<bool>(_handle); }
    bool Done() const { return !_handle || _handle.done(); }
    Handle GetHandle() const { return _handle; }

    // Awaiting a process runs it at once until its first wait; the awaiting process continues when it ends.
    auto operator co_await() && noexcept {
        struct ChildAwaiter {
            Handle child;
            ProcessPromise* parentPromise = nullptr;
            bool await_ready() const noexcept { return !child || child.done(); }
            std::coroutine_handle<> await_suspend(Handle parent) noexcept {
                parentPromise = &parent.promise();
                parent.promise().waitKind = eWaitKind::Child;
                parent.promise().child = &child.promise();
                child.promise().continuation = parent;
                return child;
            }
            void await_resume() {
                if (parentPromise != nullptr) {
                    parentPromise->waitKind = eWaitKind::None;
                    parentPromise->child = nullptr;
                }
                if (!child) {
                    return;
                }
                ProcessPromise& p = child.promise();
                if (p.failure) {
                    std::rethrow_exception(p.failure);
                }
            }
        };
        return ChildAwaiter{_handle};
    }

private:
    void Reset() {
        if (_handle) {
            _handle.destroy();
            _handle = {};
        }
    }
    Handle _handle;
};

inline Process ProcessPromise::get_return_object() {
    return Process(std::coroutine_handle<ProcessPromise>::from_promise(*this));
}

// Identifies a started process; stale handles are harmless.
struct ProcessHandle {
    uint64_t id = 0;
    bool operator==(const ProcessHandle&) const = default;
    explicit operator bool() const { return id != 0; }
};

// Frame number and game time as the scheduler sees them; set by the runtime.
struct ProcessClock {
    static uint64_t Frame();
    static double Time();
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<ProcessPromise> h) const noexcept {
        h.promise().waitKind = eWaitKind::NextFrame;
        h.promise().resumeAfterFrame = ProcessClock::Frame();
    }
    void await_resume() const noexcept {}
};

// Resumes on the first frame at or after `seconds` of game time from now.
struct WaitSeconds {
    double seconds;
    explicit WaitSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<ProcessPromise> h) const noexcept {
        h.promise().waitKind = eWaitKind::Seconds;
        h.promise().resumeAt = ProcessClock::Time() + seconds;
        h.promise().resumeAfterFrame = ProcessClock::Frame();
    }
    void await_resume() const noexcept {}
};

// Resumes on the first later frame on which the condition holds.
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<ProcessPromise> h) noexcept {
        h.promise().waitKind = eWaitKind::Until;
        h.promise().condition = std::move(condition);
        h.promise().resumeAfterFrame = ProcessClock::Frame();
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
