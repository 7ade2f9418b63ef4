/*
 * Keeps a table from template path to factory function; instantiating looks the path up and runs
 * that factory with the runtime and the given parent, and an unknown path is logged.
 */
#include "platform/engine/Resources.h"

#include "platform/engine/Runtime.h"

namespace engine {

void Resources::Register(std::string path, Factory factory) {
    // Registering a path a second time replaces its earlier factory.
    _factories[std::move(path)] = std::move(factory);
}

void Resources::Unregister(std::string_view path) {
    if (const auto found = _factories.find(path); found != _factories.end()) {
        _factories.erase(found);
    }
}

bool Resources::Has(std::string_view path) const {
    return _factories.find(path) != _factories.end();
}

GameObject* Resources::Instantiate(std::string_view path, GameObject* parent) {
    auto it = _factories.find(path);
    if (it == _factories.end()) {
        _runtime.Log().Error("no template at '" + std::string(path) + "'");
        return nullptr;
    }
    return it->second(_runtime, parent);
}

}  // namespace engine
