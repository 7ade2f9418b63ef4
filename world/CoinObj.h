// One of the auto-click's flying coins: a fixed step a frame towards its target, gone once it is there.
#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Process.h"
#include "ui/PoolingObject.h"

class CoinObj : public PoolingObject {
public:
    // World units a frame, whatever the frame time: the flight takes the same number of frames.
    static constexpr float STEP_PER_FRAME = 15.0f;
    static constexpr float ARRIVED_DISTANCE = 5.0f;
    static constexpr float APPEAR_GROW_PER_SECOND = 10.0f;
    static constexpr float APPEAR_TOP_SCALE = 1.7f;
    static constexpr float APPEAR_SHRINK_PER_SECOND = 5.0f;

    // Takes the spawner's target.
    void Init(ObjectSpawner* spawner) override;
    void SetTarget(engine::Vec3 target) { _targetPos = target; }
    engine::Vec3 Target() const { return _targetPos; }
    // Pops the coin up and back to its own size.
    void PlayAppearAnim();

protected:
    void Update() override;
    void OnDisable() override;

private:
    engine::Process AppearProcess();

    engine::Vec3 _targetPos;
    engine::ProcessHandle _appear;
};
