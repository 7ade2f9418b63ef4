// Templates registered by path ("Prefebs/CardMessage") and instantiated under a parent.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Runtime;

class Resources {
public:
    // Builds a fresh copy of the template under `parent` and returns its root.
    using Factory = std::function<GameObject*(Runtime&, GameObject* parent)>;

    explicit Resources(Runtime& runtime) : _runtime(runtime) {}

    void Register(std::string path, Factory factory);
    // Forgets a template, as if it had never been registered; unknown paths are ignored.
    void Unregister(std::string_view path);
    bool Has(std::string_view path) const;
    // nullptr, and an error in the developer log, for an unknown path.
    GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);

private:
    Runtime& _runtime;
    std::map<std::string, Factory, std::less<>> _factories;
};

}  // namespace engine
