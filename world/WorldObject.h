// One figure of the world view: a worker, Santa or an owned asset. It is only shown or hidden, never
// created at run time; its animations follow the world speed, and it can play its smoke and arrival show.
#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
class Rotate;
class ShowMovePerformance;
class SpriteAnimation;
class WorldPosUpDown;

class WorldObject : public engine::Component {
public:
    virtual void Init(int index);
    virtual void SetAnimationSpeed(float speed);
    virtual void OnEnableEvent() {}

    // Smoke plays at this point instead of the figure's own position.
    void SetSmokePos(engine::GameObject* smokePos);
    void ShowSmokeEffect();
    // Starts the arrival show of the figure's index-th show component.
    void ShowMovePerformance(int index);

    float AnimationSpeed() const { return _animationSpeed; }

protected:
    void Awake() override { SetWantsUpdate(false); }
    // Santa is never given an index, so its animations are found here.
    void Start() override;

    int _index = 0;

private:
    void CollectAnimations();

    std::vector<engine::Animator*> _anims;
    std::vector<SpriteAnimation*> _sprAnims;
    std::vector<Rotate*> _rotates;
    std::vector<WorldPosUpDown*> _upDown;
    std::vector<::ShowMovePerformance*> _showMovePerformances;
    engine::GameObject* trs_smokePos = nullptr;
    bool _bNeedSetSmokePos = false;
    float _animationSpeed = 1.0f;
};
