// The main camera's pan and zoom: one finger drags the view within limits that widen as the player zooms
// in, two fingers pinch the field of view. Short delays keep a pinch from turning into a drag and back.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine
class WorldAlba;

class Picking : public engine::Component {
public:
    static constexpr float DEFAULT_FOV = 60.0f;
    static constexpr float MAX_FOV = 60.0f;
    static constexpr float MIN_FOV = 30.0f;
    static constexpr engine::Vec2 MAX_ZOOMOUT_CAMERA_POS{3.0f, 0.0f};
    static constexpr engine::Vec2 MIN_ZOOMOUT_CAMERA_POS{-3.0f, 0.0f};
    static constexpr engine::Vec2 MAX_ZOOMIN_CAMERA_POS{10.0f, 4.5f};
    static constexpr engine::Vec2 MIN_ZOOMIN_CAMERA_POS{-10.0f, -4.5f};
    // A touch must last this long before it pans or zooms, so a tap never moves the view.
    static constexpr float TOUCH_START_TIME = 0.1f;
    // After a pinch no drag, and after a drag no pinch, for this long.
    static constexpr float GESTURE_SWITCH_DELAY = 0.5f;
    // Field of view change per pixel the fingers spread: 20 pixels narrow the view by one degree.
    static constexpr float ZOOM_PER_PIXEL = -0.05f;
    // A mouse wheel step zooms like a pinch of this many pixels.
    static constexpr float PINCH_PIXELS_PER_WHEEL_STEP = 40.0f;

    struct Limits {
        engine::Vec2 minZoomOut;
        engine::Vec2 maxZoomOut;
        engine::Vec2 minZoomIn;
        engine::Vec2 maxZoomIn;
    };

    // The pan limits for a screen's width ÷ height; narrower screens may pan further sideways.
    static Limits LimitsForAspect(float aspect);
    // The allowed range of the camera position on one axis at a field of view.
    static engine::Vec2 RangeAt(float fieldOfView, float minZoomOut, float minZoomIn, float maxZoomOut,
                                float maxZoomIn);

    void SetDragSpeed(float dragSpeed) { _dragSpeed = dragSpeed; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Pinch(float dt);
    void Wheel(float steps, engine::Vec2 position);
    void Drag(float dt);
    void Release();
    void SetGiftPosOfShownAlbas();

    engine::Transform* _trs = nullptr;
    engine::Vec2 _prevPos;
    bool _bOnDrag = false;
    engine::Camera* _mainCamera = nullptr;
    float _dragSpeed = 1.0f;
    Limits _limits{MIN_ZOOMOUT_CAMERA_POS, MAX_ZOOMOUT_CAMERA_POS, MIN_ZOOMIN_CAMERA_POS,
                   MAX_ZOOMIN_CAMERA_POS};
    float _currentFOV = DEFAULT_FOV;
    float _checkTouchedTime = 0.0f;
    float _dragDelayForTouch = 0.0f;
    float _zoomDelayForDrag = 0.0f;
    std::vector<WorldAlba*> _worldAlbas;
};
