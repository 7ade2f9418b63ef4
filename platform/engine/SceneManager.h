// Scenes built by registered builder functions; loading replaces every object not marked to survive.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/engine/Event.h"

namespace engine {

class Runtime;

class SceneManager {
public:
    using Builder = std::function<void(Runtime&)>;

    explicit SceneManager(Runtime& runtime) : _runtime(runtime) {}

    void RegisterBuilder(std::string name, Builder builder);
    // Outside a frame the load happens at once; during a frame, a process step or another load it happens
    // at the end of the (next) frame, after the frame's destructions. A load destroys every object not
    // marked to survive, runs the builder, destroys what the builder's objects destroyed (the duplicates
    // of surviving managers) and then raises `sceneLoaded`. An unknown name is logged and changes nothing.
    void LoadScene(std::string_view name);
    void ReloadActiveScene() { LoadScene(_activeScene); }
    const std::string& ActiveScene() const { return _activeScene; }
    bool LoadPending() const { return !_pendingScene.empty(); }

    Event<const std::string&> sceneLoaded;

    // Called by the runtime at the end of a frame.
    void RunPendingLoad();

private:
    void LoadNow(const std::string& name);

    Runtime& _runtime;
    std::map<std::string, Builder, std::less<>> _builders;
    std::string _activeScene;
    std::string _pendingScene;
    bool _loading = false;
};

}  // namespace engine
