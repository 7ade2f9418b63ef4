/*
 * Steps the rectangle's anchored height each frame through UpDownMotion, around the height it had
 * at Start.
 */
#include "ui/UIPosUpDown.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Runtime.h"
#include "ui/UpDownMotion.h"

void UIPosUpDown::Start() {
    _rect = Owner().GetComponent<engine::RectTransform>();
    if (_rect == nullptr) {
        GetRuntime().Log().Error("UI bobbing on '" + Owner().Name() + "' has no rectangle");
        // Without a rectangle Update must not run, as it uses the pointer unchecked.
        SetWantsUpdate(false);
        return;
    }
    _bUp = true;
    // A factor set before Start is lost here; set it afterwards.
    _speedCoef = 1.0f;
    _originY = _rect->anchoredPosition.y;
}

void UIPosUpDown::Update() {
    const float dt = static_cast<float>(GetRuntime().DeltaTime());
    UpDownMotion{_speed, _speedCoef, _upPoint, _downPoint, _originY}.Step(_rect->anchoredPosition.y, _bUp,
                                                                          dt);
}
