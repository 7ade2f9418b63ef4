// Named animation states that move an object's transform over time, switched by triggers, with a speed.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {

struct AnimationClip {
    float duration = 1.0f;
    bool loop = true;
    // Applies the pose at a normalized time (0..1) to the object.
    std::function<void(GameObject&, float normalizedTime)> apply;
    // State entered when a non-looping clip ends; empty: stay on the last pose.
    std::string next;
};

class Animator : public Component {
public:
    void AddState(std::string name, AnimationClip clip);
    // Setting `trigger` moves to `state` from any state.
    void AddTrigger(std::string trigger, std::string state);
    void SetTrigger(std::string_view trigger);
    void Play(std::string_view state);

    float speed = 1.0f;
    const std::string& CurrentState() const;
    float NormalizedTime() const { return _normalizedTime; }

protected:
    void Update() override;

private:
    struct State {
        std::string name;
        AnimationClip clip;
    };
    struct TriggerRule {
        std::string trigger;
        std::string state;
    };

    int FindState(std::string_view name) const;
    void Enter(int index);

    std::vector<State> _states;
    std::vector<TriggerRule> _triggers;
    int _current = -1;
    float _normalizedTime = 0.0f;
};

}  // namespace engine
