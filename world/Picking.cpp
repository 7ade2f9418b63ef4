/*
 * Each frame the number of touches picks the gesture: one drags, two pinch, three or more only
 * block both, and none resets the gesture state. Dragging moves the local position of this
 * object's transform, while pinch and wheel change the field of view, which in turn sets how far a
 * drag may go. Two countdowns and one touch timer, shared by the gestures, decide when each may
 * act. After a view change the workers gathered in Start are told to place their gifts again.
 */
#include "world/Picking.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Runtime.h"
#include "ui/ResolutionMgr.h"
#include "world/WorldAlba.h"
#include "world/WorldAlbas.h"
#include "world/WorldManager.h"

namespace {

constexpr float WIDE_ASPECT = 1.7f;
constexpr float MEDIUM_ASPECT = 1.4f;

}  // namespace

Picking::Limits Picking::LimitsForAspect(float aspect) {
    // The comparisons are strict, so exactly 1.7 counts as medium. 16:9 (1.78) keeps the default 3
    // and 10 units sideways, 16:10 (1.6) gets 7 and 14, and 4:3 (1.33) gets 9 and 15.
    if (aspect > WIDE_ASPECT) {
        return {MIN_ZOOMOUT_CAMERA_POS, MAX_ZOOMOUT_CAMERA_POS, MIN_ZOOMIN_CAMERA_POS, MAX_ZOOMIN_CAMERA_POS};
    }
    const float zoomOutX = aspect > MEDIUM_ASPECT ? 7.0f : 9.0f;
    const float zoomInX = aspect > MEDIUM_ASPECT ? 14.0f : 15.0f;
    return {{-zoomOutX, MIN_ZOOMOUT_CAMERA_POS.y},
            {zoomOutX, MAX_ZOOMOUT_CAMERA_POS.y},
            {-zoomInX, MIN_ZOOMIN_CAMERA_POS.y},
            {zoomInX, MAX_ZOOMIN_CAMERA_POS.y}};
}

engine::Vec2 Picking::RangeAt(float fieldOfView, float minZoomOut, float minZoomIn, float maxZoomOut,
                              float maxZoomIn) {
    // 0 fully zoomed out, 1 fully zoomed in.
    const float u = 1.0f - (fieldOfView - MIN_FOV) / (MAX_FOV - MIN_FOV);
    // Returns the lower bound in x and the upper in y. At a field of view of 45, u is 0.5, so
    // zoom-out limits of ±3 and zoom-in limits of ±10 give ±6.5.
    return {minZoomOut + (minZoomIn - minZoomOut) * u, maxZoomOut + (maxZoomIn - maxZoomOut) * u};
}

void Picking::Awake() {
    _trs = &GetTransform();
    _currentFOV = DEFAULT_FOV;
    _mainCamera = Owner().GetComponent<engine::Camera>();
}

void Picking::Start() {
    const WorldManager* world = WorldManager::Instance();
    if (const WorldAlbas* albas = world != nullptr ? world->Albas() : nullptr) {
        // The list is built once, so a worker added to the world later is not told to move its
        // gift from here.
        for (int i = 0; i < albas->Count(); ++i) {
            if (WorldAlba* alba = albas->GetWorldAlba(i)) {
                _worldAlbas.push_back(alba);
            }
        }
    }
    // The shape of what the game renders; the screen's own before a render size has been chosen.
    const ResolutionMgr* resolution = ResolutionMgr::Instance();
    const float rendered = resolution != nullptr ? resolution->Aspect() : 0.0f;
    if (rendered > 0.0f) {
        _limits = LimitsForAspect(rendered);
    } else if (_mainCamera != nullptr) {
        _limits = LimitsForAspect(_mainCamera->Aspect());
    }
}

void Picking::Update() {
    const float dt = static_cast<float>(GetRuntime().DeltaTime());
    // Both countdowns run on every frame, with or without touches, and may go below zero; zero or
    // less means the gesture is free.
    _dragDelayForTouch -= dt;
    _zoomDelayForDrag -= dt;
    const engine::Input& input = GetRuntime().GetInput();
    if (input.ScrollSteps() != 0.0f) {
        Wheel(input.ScrollSteps(), input.ScrollPosition());
    }
    const int touchCount = input.TouchCount();
    if (touchCount >= 3) {
        _dragDelayForTouch = GESTURE_SWITCH_DELAY;
        _zoomDelayForDrag = GESTURE_SWITCH_DELAY;
    } else if (touchCount == 2) {
        Pinch(dt);
    } else if (touchCount == 1) {
        Drag(dt);
    } else {
        Release();
    }
}

void Picking::Pinch(float dt) {
    // Set before the checks below, so even a pinch too short to zoom holds back the drag of the
    // finger that stays down.
    _dragDelayForTouch = GESTURE_SWITCH_DELAY;
    _checkTouchedTime += dt;
    if (_checkTouchedTime < TOUCH_START_TIME || _zoomDelayForDrag > 0.0f) {
        return;
    }
    const engine::Runtime& runtime = GetRuntime();
    const engine::Input& input = GetRuntime().GetInput();
    const engine::Touch& first = input.GetTouch(0);
    const engine::Touch& second = input.GetTouch(1);
    _prevPos = second.position;
    if (runtime.IsPointerOverUI(first.fingerId) || runtime.IsPointerOverUI(second.fingerId)) {
        return;
    }
    // Taking away each finger's last movement gives the earlier spread, so no distance has to be
    // kept between frames.
    const engine::Vec2 firstBefore = first.position - first.deltaPosition;
    const engine::Vec2 secondBefore = second.position - second.deltaPosition;
    const float before = (firstBefore - secondBefore).Length();
    const float now = (first.position - second.position).Length();
    // Fingers going from 200 to 220 pixels apart change the angle by 20 * -0.05, one degree
    // narrower. The clamp keeps the angle within the span RangeAt interpolates over.
    _currentFOV = engine::Clamp(_currentFOV + (now - before) * ZOOM_PER_PIXEL, MIN_FOV, MAX_FOV);
    if (_mainCamera != nullptr) {
        _mainCamera->fieldOfView = _currentFOV;
    }
    SetGiftPosOfShownAlbas();
}

void Picking::Wheel(float steps, engine::Vec2 position) {
    if (GetRuntime().RaycastUI(position) != nullptr) {
        return;
    }
    // One positive step is worth 40 * -0.05, so it narrows the view by two degrees; the touch
    // timer and the countdowns play no part here.
    _currentFOV =
        engine::Clamp(_currentFOV + steps * PINCH_PIXELS_PER_WHEEL_STEP * ZOOM_PER_PIXEL, MIN_FOV, MAX_FOV);
    if (_mainCamera != nullptr) {
        _mainCamera->fieldOfView = _currentFOV;
    }
    SetGiftPosOfShownAlbas();
}

void Picking::Drag(float dt) {
    const engine::Touch& touch = GetRuntime().GetInput().GetTouch(0);
    if (GetRuntime().IsPointerOverUI(touch.fingerId)) {
        return;
    }
    // Counted after the control check, so time spent over a control does not bring a drag closer.
    _checkTouchedTime += dt;
    if (_checkTouchedTime < TOUCH_START_TIME || _dragDelayForTouch > 0.0f) {
        return;
    }
    _zoomDelayForDrag = GESTURE_SWITCH_DELAY;
    if (touch.phase == engine::eTouchPhase::Began) {
        _prevPos = touch.position;
    }
    // The first frame of a drag only records where the finger is; measuring from an older position
    // would make the view jump.
    if (!_bOnDrag) {
        // The mouse is finger 0, so the pointer position is this touch's position.
        _prevPos = touch.position;
        _bOnDrag = true;
    } else {
        const engine::Vec3 o = _trs->localPosition;
        const float fov = _mainCamera != nullptr ? _mainCamera->fieldOfView : _currentFOV;
        const engine::Vec2 step = (touch.position - _prevPos) * (_dragSpeed * dt);
        const engine::Vec2 rangeX = RangeAt(fov, _limits.minZoomOut.x, _limits.minZoomIn.x,
                                            _limits.maxZoomOut.x, _limits.maxZoomIn.x);
        const engine::Vec2 rangeY = RangeAt(fov, _limits.minZoomOut.y, _limits.minZoomIn.y,
                                            _limits.maxZoomOut.y, _limits.maxZoomIn.y);
        // The step is subtracted because the camera moves against the finger, which makes the
        // scene follow it. Depth stays as it was.
        const engine::Vec3 n{engine::Clamp(o.x - step.x, rangeX.x, rangeX.y),
                             engine::Clamp(o.y - step.y, rangeY.x, rangeY.y), o.z};
        _trs->localPosition = n;
        // The next frame's movement then adds the distance the camera moved to the finger's own.
        _prevPos = touch.position - (o.XY() - n.XY());
    }
    SetGiftPosOfShownAlbas();
}

void Picking::Release() {
    _prevPos = {};
    // The touch timer starts over here, so the next gesture must last TOUCH_START_TIME again; the
    // two countdowns keep running.
    _checkTouchedTime = 0.0f;
    _bOnDrag = false;
}

void Picking::SetGiftPosOfShownAlbas() {
    for (WorldAlba* alba : _worldAlbas) {
        if (alba->Owner().ActiveInHierarchy()) {
            alba->SetGiftPos();
        }
    }
}
