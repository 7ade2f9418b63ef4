// The tutorial's pointer: an arrow on the tutorial panel placed over the control to tap next, or over a
// point of the world, placed again every frame so that a pointer over the world follows the camera.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {
class Camera;
class GameObject;
class RectTransform;
}  // namespace engine

class TutorialObjectFollowObjPos : public engine::Component {
public:
    // Over a control the arrow points down at it; turned, it stands below and points up.
    static constexpr float TURNED_DEGREES = -180.0f;

    // `pos` is a screen point in pixels (origin bottom left) or, with `bPosWorld`, a world position.
    void SetInfo(engine::Vec3 pos, bool bPosWorld);
    // Shows the pointer `offsetY` canvas units above (below, when negative) the centre of `element`, and
    // keeps it there while the element moves. A missing element hides the pointer.
    void PointAt(const engine::GameObject* element, float offsetY, bool turned = false);
    // Shows the pointer over a world position.
    void PointAtWorld(engine::Vec3 pos);
    void Hide();
    bool IsShown() const;

    engine::Vec3 TargetPos() const { return _targetPos; }
    bool IsWorldTarget() const { return _bPosWorld; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Place();
    // The screen point of the element's centre plus the offset, in pixels.
    engine::Vec3 ElementTarget() const;
    void SetTurned(bool turned);

    engine::Vec3 _targetPos;
    engine::RectTransform* _trs = nullptr;
    engine::Camera* _camera = nullptr;
    bool _bPosWorld = false;
    const engine::GameObject* _element = nullptr;
    float _offsetY = 0.0f;
};
