/*
 * Runs one move at a time as a process: StartMove resets the clock and replaces a move under way,
 * and Move advances the clock and hands each frame's point to Apply.
 */
#include "ui/TweenMove.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"

void TweenMove::StartMove() {
    mTime = 0.0f;
    StopAllProcesses();
    StartProcess(Move());
}

engine::Process TweenMove::Move() {
    for (;;) {
        co_await engine::NextFrame{};
        mTime += static_cast<float>(GetRuntime().DeltaTime()) / mDuration;
        // The curve gets the raw time, which may pass 1 on the last frame; its result is clamped.
        // With a duration of 2, a 0.5 second frame adds 0.25.
        const float t = engine::Clamp01(mAnimCurve ? mAnimCurve(mTime) : mTime);
        Apply(mFrom + (mTo - mFrom) * t);
        if (mTime >= 1.0f) {
            co_return;
        }
    }
}

void TweenMove::Apply(engine::Vec3 p) {
    engine::Transform& transform = GetTransform();
    switch (mType) {
        case eMoveType::RecTransform:
            if (auto* rect = Owner().GetComponent<engine::RectTransform>()) {
                rect->anchoredPosition = p.XY();
            } else {
                transform.localPosition = p;
            }
            break;
        case eMoveType::Transform:
        case eMoveType::CharController:
        case eMoveType::NavMeshAgent:
            transform.SetPosition(p);
            break;
        case eMoveType::Scale:
            transform.localScale = p;
            break;
    }
}
