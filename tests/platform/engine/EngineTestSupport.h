// Shared pieces of the engine tests: frame stepping, a journal of lifecycle calls, a component whose
// lifecycle steps can be scripted, and a capture of the developer log.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/DevLog.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace enginetest {

inline constexpr double FRAME = 1.0 / 60.0;

inline void StepFrames(engine::Runtime& runtime, int count) {
    for (int i = 0; i < count; ++i) {
        runtime.Step(FRAME);
    }
}

struct Journal {
    std::vector<std::string> lines;

    void Add(std::string line) { lines.push_back(std::move(line)); }
    void Clear() { lines.clear(); }
    long Count(std::string_view line) const { return std::count(lines.begin(), lines.end(), line); }
};

// Writes "tag.Step" into a journal for every lifecycle call; each call can also run a scripted action.
class Probe : public engine::Component {
public:
    using Action = std::function<void(Probe&)>;

    Probe(Journal& journal, std::string tag) : _journal(journal), _tag(std::move(tag)) {}

    Action onAwake, onEnable, onDisable, onStart, onUpdate, onDestroy, onQuit;
    std::function<void(Probe&, bool)> onPause;
    int updates = 0;

    const std::string& Tag() const { return _tag; }
    void WantsUpdate(bool wants) { SetWantsUpdate(wants); }

protected:
    void Awake() override { Record("Awake", onAwake); }
    void OnEnable() override { Record("OnEnable", onEnable); }
    void OnDisable() override { Record("OnDisable", onDisable); }
    void Start() override { Record("Start", onStart); }
    void Update() override {
        ++updates;
        Record("Update", onUpdate);
    }
    void OnDestroy() override { Record("OnDestroy", onDestroy); }
    void OnApplicationPause(bool paused) override {
        _journal.Add(_tag + ".Pause(" + (paused ? "true" : "false") + ")");
        if (onPause) {
            onPause(*this, paused);
        }
    }
    void OnApplicationQuit() override { Record("Quit", onQuit); }

private:
    void Record(const char* step, const Action& action) {
        _journal.Add(_tag + "." + step);
        if (action) {
            action(*this);
        }
    }

    Journal& _journal;
    std::string _tag;
};

// Collects developer-log lines; the lines outlive the capture, so a runtime may log while it dies.
class LogCapture {
public:
    explicit LogCapture(engine::DevLog& log) : _lines(std::make_shared<std::vector<std::string>>()) {
        log.AddSink([lines = _lines](std::string_view line) { lines->emplace_back(line); });
    }

    const std::vector<std::string>& Lines() const { return *_lines; }
    bool Contains(std::string_view fragment) const {
        return std::any_of(_lines->begin(), _lines->end(),
                           [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
    }
    size_t ErrorCount() const {
        return static_cast<size_t>(std::count_if(_lines->begin(), _lines->end(), [](const std::string& line) {
            return line.starts_with("ERROR");
        }));
    }

private:
    std::shared_ptr<std::vector<std::string>> _lines;
};

// A journal declared before the runtime, so that components can still write while the runtime tears down.
class EngineTest : public ::testing::Test {
protected:
    Probe* AddProbe(engine::GameObject* object, std::string tag) {
        return object->AddComponent<Probe>(journal, std::move(tag));
    }
    engine::GameObject* Create(std::string name, engine::GameObject* parent = nullptr) {
        return runtime.CreateObject(std::move(name), parent);
    }

    Journal journal;
    engine::Runtime runtime;
    LogCapture log{runtime.Log()};
};

}  // namespace enginetest
