/*
 * Keeps the arrow on its target by turning a screen or world point into an anchored position every
 * frame. PointAt and PointAtWorld choose the target and switch the arrow on; Update measures a
 * followed element again and Place does the conversion. A set _element takes precedence over the
 * stored point, so the two entry points set or clear it before calling SetInfo.
 */
#include "tutorial/TutorialObjectFollowObjPos.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Runtime.h"

void TutorialObjectFollowObjPos::Awake() {
    _trs = Owner().GetComponent<engine::RectTransform>();
}

void TutorialObjectFollowObjPos::SetInfo(engine::Vec3 pos, bool bPosWorld) {
    _trs = Owner().GetComponent<engine::RectTransform>();
    _camera = GetRuntime().MainCamera();
    _targetPos = pos;
    _bPosWorld = bPosWorld;
    Place();
}

void TutorialObjectFollowObjPos::PointAt(const engine::GameObject* element, float offsetY, bool turned) {
    _element = element;
    _offsetY = offsetY;
    if (element == nullptr) {
        Hide();
        return;
    }
    SetTurned(turned);
    Owner().SetActive(true);
    SetInfo(ElementTarget(), false);
}

void TutorialObjectFollowObjPos::PointAtWorld(engine::Vec3 pos) {
    // Otherwise the next Update would overwrite the world position with the old element's screen
    // point.
    _element = nullptr;
    SetTurned(false);
    Owner().SetActive(true);
    SetInfo(pos, true);
}

void TutorialObjectFollowObjPos::Hide() {
    Owner().SetActive(false);
}

bool TutorialObjectFollowObjPos::IsShown() const {
    return Owner().ActiveSelf();
}

void TutorialObjectFollowObjPos::SetTurned(bool turned) {
    // The angle is assigned, not added, so repeated calls do not turn the arrow further.
    GetTransform().localEulerAngles.z = turned ? TURNED_DEGREES : 0.0f;
}

engine::Vec3 TutorialObjectFollowObjPos::ElementTarget() const {
    const auto* rect = _element->GetComponent<engine::RectTransform>();
    const engine::Rect screen = rect != nullptr ? rect->ScreenRect() : engine::Rect{};
    // The offset is in the pointer's canvas units, so it keeps its size on every screen.
    const engine::Canvas* canvas = _trs != nullptr ? _trs->GetCanvas() : nullptr;
    const float scale = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
    // An element at (100, 200) sized 80 by 40 pixels, with offset 120 and canvas scale 0.5, gives
    // x = 140 and y = 200 + 20 + 60 = 280.
    return {screen.x + screen.width * 0.5f, screen.y + screen.height * 0.5f + _offsetY * scale, 0.0f};
}

void TutorialObjectFollowObjPos::Update() {
    if (_element != nullptr) {
        _targetPos = ElementTarget();
    }
    Place();
}

// The pointer is anchored at the bottom left of a layer stretched over its canvas, so its anchored
// position is the target's point in canvas units.
void TutorialObjectFollowObjPos::Place() {
    if (_trs == nullptr) {
        return;
    }
    engine::Vec2 screen{_targetPos.x, _targetPos.y};
    if (_bPosWorld) {
        // A camera missing at SetInfo is looked up again each frame; until one exists the arrow
        // stays where it was.
        if (_camera == nullptr) {
            _camera = GetRuntime().MainCamera();
        }
        if (_camera == nullptr) {
            return;
        }
        screen = _camera->WorldToScreenPoint(_targetPos).XY();
    }
    const engine::Canvas* canvas = _trs->GetCanvas();
    _trs->anchoredPosition = canvas != nullptr ? canvas->ScreenToCanvas(screen) : screen;
}
