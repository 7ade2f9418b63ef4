// The one-instance-per-type slots of the game's managers. They belong to a runtime, so every runtime
// (every test) starts with empty slots.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Component;

class SingletonRegistry {
public:
    template <class T>
    T* Get() const {
        const size_t slot = SlotOf<T>();
        return slot < _slots.size() ? static_cast<T*>(_slots[slot]) : nullptr;
    }

    template <class T>
    void Set(T* instance) {
        const size_t slot = SlotOf<T>();
        if (slot >= _slots.size()) {
            _slots.resize(slot + 1, nullptr);
        }
        _slots[slot] = instance;
    }

    // Empties every slot that holds `instance`; called when a component is destroyed.
    void Forget(const Component* instance);

private:
    // Managers are reached many times a frame, so each type gets a fixed index instead of a hashed key.
    template <class T>
    static size_t SlotOf() {
        static const size_t slot = NextSlot();
        return slot;
    }
    static size_t NextSlot();

    std::vector<Component*> _slots;
};

}  // namespace engine
