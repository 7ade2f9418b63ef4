// Registration of a scene manager as the one instance of its type. A later copy destroys its own object;
// the first one survives scene reloads.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

template <class T>
class Singleton : public engine::Component {
public:
    // Empty until the manager has registered; never searches the scene.
    static T* Instance() {
        engine::Runtime* runtime = engine::Runtime::Current();
        return runtime ? runtime->Singletons().Get<T>() : nullptr;
    }

protected:
    // Returns false for a duplicate: its object is destroyed at the end of the frame, but the caller's own
    // creation steps still run, which is how a reloaded scene re-runs start-up against the survivors.
    bool RegisterSingleton() {
        engine::SingletonRegistry& slots = GetRuntime().Singletons();
        T* current = slots.Get<T>();
        if (current != nullptr && current != this) {
            Owner().Destroy();
            return false;
        }
        slots.Set<T>(static_cast<T*>(this));
        Owner().DontDestroyOnLoad();
        return true;
    }
};
