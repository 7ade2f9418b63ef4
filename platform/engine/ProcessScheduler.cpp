/*
 * Each started process has a slot with its own id. Start runs the first step; ResumeDue then walks
 * the slots, finds the innermost coroutine being awaited and resumes it once its wait is over.
 * Stopping marks the slot, and Release frees the coroutine unless its id is on the _executing
 * stack. Compact erases dead slots, and _iterating holds it off while a loop still walks them.
 * Owner pointers are compared, not followed.
 */
#include "platform/engine/ProcessScheduler.h"

#include <algorithm>
#include <string>

#include "platform/engine/DevLog.h"

namespace engine {

namespace {
// Game time is a sum of frame times; sixty frames of 1/60 s must count as one second.
constexpr double TIME_EPSILON = 1e-9;

// An exception_ptr cannot be inspected directly, so it is rethrown and caught here to reach its
// message.
std::string DescribeFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}
}  // namespace

// Ids begin at 1, so the empty handle returned for an invalid or finished process tests false. A
// process that ends in its first step still gets a real id, for which IsRunning is false.
ProcessHandle ProcessScheduler::Start(const Component* owner, Process process) {
    if (!process.Valid() || process.Done()) {
        return {};
    }
    process.GetHandle().promise().isTopLevel = true;
    const uint64_t id = ++_nextId;
    _slots.push_back(Slot{id, owner, std::move(process), false});
    ProcessPromise& top = _slots.back().process.GetHandle().promise();
    Resume(_slots.size() - 1, top);
    return ProcessHandle{id};
}

// Takes an index because the step may call Start and move the slots. The promise reference stays
// good across such a move, since it lives in the coroutine frame.
void ProcessScheduler::Resume(size_t index, ProcessPromise& leaf) {
    const uint64_t id = _slots[index].id;
    // A stack, since a step may start another process whose first step runs nested inside it.
    _executing.push_back(id);
    std::coroutine_handle<ProcessPromise>::from_promise(leaf).resume();
    _executing.pop_back();

    // The process may have started others (the vector may have moved) or been stopped meanwhile. Slots
    // are only compacted between passes, so the index usually still holds.
    Slot* found = index < _slots.size() && _slots[index].id == id ? &_slots[index] : nullptr;
    if (found == nullptr) {
        auto it = std::find_if(_slots.begin(), _slots.end(), [id](const Slot& s) { return s.id == id; });
        if (it == _slots.end()) {
            return;
        }
        found = &*it;
    }
    Slot& slot = *found;
    // A stop from within the step could not free the running frame; with the id popped, it can be
    // freed now.
    if (slot.stopped) {
        Release(slot);
        return;
    }
    if (slot.process.Done()) {
        // An exception in an awaited child is rethrown in its parent, so only what the top process
        // leaves uncaught arrives here. The reference points into the frame, so it must be logged
        // before Release.
        const auto& failure = slot.process.GetHandle().promise().failure;
        if (failure) {
            _log.Error("process ended by an exception: " + DescribeFailure(failure));
        }
        slot.stopped = true;
        Release(slot);
    }
}

void ProcessScheduler::Release(Slot& slot) {
    // Destroying a coroutine that is not suspended is undefined behaviour, so an executing one
    // keeps its frame until Resume or ResumeDue releases it again.
    if (!IsExecuting(slot.id)) {
        slot.process = Process();
    }
    _needsCompact = true;
    if (_iterating == 0 && _executing.empty()) {
        Compact();
    }
}

bool ProcessScheduler::IsExecuting(uint64_t id) const {
    return std::find(_executing.begin(), _executing.end(), id) != _executing.end();
}

void ProcessScheduler::Compact() {
    if (!_needsCompact) {
        return;
    }
    // A stopped slot that is still executing stays; the Release after its step sets the flag
    // again.
    std::erase_if(_slots, [this](const Slot& s) { return s.stopped && !IsExecuting(s.id); });
    _needsCompact = false;
}

void ProcessScheduler::Stop(ProcessHandle handle) {
    for (auto& slot : _slots) {
        if (slot.id == handle.id && !slot.stopped) {
            slot.stopped = true;
            Release(slot);
            // Leave at once: Release may have compacted the slots and invalidated this loop's
            // iterators.
            return;
        }
    }
}

void ProcessScheduler::StopAllOf(const Component* owner) {
    // Releasing may compact the slots; hold that off until the loop is done.
    ++_iterating;
    for (auto& slot : _slots) {
        if (slot.owner == owner && !slot.stopped) {
            slot.stopped = true;
            Release(slot);
        }
    }
    --_iterating;
    if (_iterating == 0 && _executing.empty()) {
        Compact();
    }
}

void ProcessScheduler::StopAll() {
    ++_iterating;
    for (auto& slot : _slots) {
        if (!slot.stopped) {
            slot.stopped = true;
            Release(slot);
        }
    }
    --_iterating;
    if (_iterating == 0 && _executing.empty()) {
        Compact();
    }
}

bool ProcessScheduler::IsRunning(ProcessHandle handle) const {
    for (const auto& slot : _slots) {
        if (slot.id == handle.id) {
            return !slot.stopped && !slot.process.Done();
        }
    }
    return false;
}

size_t ProcessScheduler::RunningCount() const {
    return static_cast<size_t>(
        std::count_if(_slots.begin(), _slots.end(), [](const Slot& s) { return !s.stopped; }));
}

// A parent waiting on a child cannot go on by itself, so the deepest child is the one to resume.
// When that child ends, its final suspend passes control straight to the parent.
ProcessPromise& ProcessScheduler::Leaf(ProcessPromise& top) {
    ProcessPromise* p = &top;
    while (p->waitKind == eWaitKind::Child && p->child != nullptr) {
        p = p->child;
    }
    return *p;
}

// The frame test makes every timed wait last at least one frame: WaitSeconds(0) begun in frame 7
// resumes in frame 8 at the earliest. An empty condition counts as true.
bool ProcessScheduler::IsDue(const ProcessPromise& leaf, uint64_t frame, double time) {
    switch (leaf.waitKind) {
        case eWaitKind::None:
            return true;
        case eWaitKind::NextFrame:
            return frame > leaf.resumeAfterFrame;
        case eWaitKind::Seconds:
            return frame > leaf.resumeAfterFrame && time + TIME_EPSILON >= leaf.resumeAt;
        case eWaitKind::Until:
            return frame > leaf.resumeAfterFrame && (!leaf.condition || leaf.condition());
        case eWaitKind::Child:
            return false;
    }
    return false;
}

void ProcessScheduler::ResumeDue(uint64_t frame, double time) {
    ++_iterating;
    // Processes started during this pass have already run their first step; they wait for the next frame.
    const size_t count = _slots.size();
    for (size_t i = 0; i < count && i < _slots.size(); ++i) {
        if (_slots[i].stopped || _slots[i].process.Done()) {
            continue;
        }
        ProcessPromise& leaf = Leaf(_slots[i].process.GetHandle().promise());
        bool due = false;
        if (leaf.waitKind == eWaitKind::Until) {
            // The condition is game code: it may stop this very process, which must not free the frame
            // the condition lives in.
            _executing.push_back(_slots[i].id);
            due = IsDue(leaf, frame, time);
            _executing.pop_back();
            // Read through the index again, as the condition may have started a process and moved
            // the slots.
            if (_slots[i].stopped) {
                Release(_slots[i]);
                continue;
            }
        } else {
            due = IsDue(leaf, frame, time);
        }
        if (due) {
            // Cleared before the step, because the step records its next wait in the same field.
            leaf.waitKind = eWaitKind::None;
            Resume(i, leaf);
        }
    }
    --_iterating;
    Compact();
}

}  // namespace engine
