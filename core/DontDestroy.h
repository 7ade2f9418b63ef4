// Like Singleton, for the one object whose slot is also set from outside (the main menu canvas root).
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

template <class T>
class DontDestroy : public engine::Component {
public:
    static T* Instance() {
        engine::Runtime* runtime = engine::Runtime::Current();
        return runtime ? runtime->Singletons().Get<T>() : nullptr;
    }
    static void SetInstance(T* instance) {
        if (engine::Runtime* runtime = engine::Runtime::Current()) {
            runtime->Singletons().Set<T>(instance);
        }
    }

protected:
    bool RegisterSingleton() {
        T* current = Instance();
        if (current != nullptr && current != this) {
            Owner().Destroy();
            return false;
        }
        SetInstance(static_cast<T*>(this));
        Owner().DontDestroyOnLoad();
        return true;
    }
};
