// The arrival show of a world figure: it pops up enlarged at the world origin, waits, then flies back to
// its place while shrinking to its own size. Disabled while no show runs.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {
class Transform;
}

class ShowMovePerformance : public engine::Component {
public:
    static constexpr float SHOW_SCALE = 1.5f;
    static constexpr float SHOW_TIME = 1.2f;
    // The share of the remaining way covered each frame on the flight back.
    static constexpr float RETURN_FACTOR_PER_FRAME = 0.03f;
    static constexpr float ARRIVED_DISTANCE = 0.2f;
    static constexpr float SHRINK_PER_SECOND = 0.2f;

    void ShowPerformance();
    bool IsShowing() const { return Enabled(); }

protected:
    void Awake() override;
    void Update() override;

private:
    void Arrive();

    engine::Vec3 _originPos;
    engine::Vec3 _localScale{1.0f, 1.0f, 1.0f};
    engine::Transform* _trs = nullptr;
    float _checkTime = 0.0f;
};
