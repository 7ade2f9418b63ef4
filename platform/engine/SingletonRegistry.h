// The one-instance-per-type slots of the game's managers. They belong to a runtime, so every runtime
// (every test) starts with empty slots.
#pragma once

#include <typeindex>
#include <unordered_map>

namespace engine {

class Component;

class SingletonRegistry {
public:
    template <class T>
    T* Get() const {
        auto it = _slots.find(std::type_index(typeid(T)));
        return it == _slots.end() ? nullptr : static_cast<T*>(it->second);
    }

    template <class T>
    void Set(T* instance) {
        _slots[std::type_index(typeid(T))] = instance;
    }

    // Empties every slot that holds `instance`; called when a component is destroyed.
    void Forget(const Component* instance);

private:
    std::unordered_map<std::type_index, Component*> _slots;
};

}  // namespace engine
