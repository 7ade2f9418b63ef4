#include "world/Interior13.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

void Interior13::OnEnable() {
    CancelInvoke(_move);
    _move = Invoke([this] { MoveTo(_onEnabledPosOfInterior7); }, MOVE_DELAY);
}

void Interior13::OnDisable() {
    // A move still waiting would otherwise push the seventh aside after the thirteenth has gone.
    CancelInvoke(_move);
    _move = 0;
    // A world being torn down may already have lost the seventh.
    if (!Owner().IsDestroyPending()) {
        MoveTo(_onDisabledPosOfInterior7);
    }
}

void Interior13::MoveTo(const engine::GameObject* marker) {
    if (_interior7 != nullptr && marker != nullptr) {
        _interior7->GetTransform().SetPosition(marker->GetTransform().Position());
    }
}
