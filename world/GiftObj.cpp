/*
 * Runs the gift's pulse as a process spread over frames and turns a fresh touch on its sprite into
 * a collection by the gauge. The pulse writes the transform's scale directly, so stopping or
 * disabling has to put back the rest scale read in Awake. Touching does not depend on the pulse,
 * but the area that Covers tests grows and shrinks with it.
 */
#include "world/GiftObj.h"

#include <algorithm>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "world/GiftGage.h"

void GiftObj::Awake() {
    _restScale = GetTransform().localScale;
}

void GiftObj::PlayExpandObj() {
    // The handle stays set until a stop or a disable clears it, so the runtime is asked whether
    // the process still runs. Two pulses at once would both change the same scale.
    if (_expandProcess && GetRuntime().Processes().IsRunning(_expandProcess)) {
        return;
    }
    _expandProcess = StartProcess(ExpandProcess());
}

void GiftObj::StopExpandObj() {
    StopProcess(_expandProcess);
    _expandProcess = {};
    GetTransform().localScale = _restScale;
}

void GiftObj::OnDisable() {
    // A hidden object's processes stop by themselves; the next showing starts at rest.
    _expandProcess = {};
    GetTransform().localScale = _restScale;
}

engine::Process GiftObj::ExpandProcess() {
    engine::Transform& trs = GetTransform();
    const float top = _restScale.x + PULSE_GROWTH;
    while (true) {
        // The scale moves one unit per second: from a rest of 1.0 it reaches 1.15 in about 0.15
        // seconds, whatever the frame rate.
        while (trs.localScale.x <= top) {
            const float dt = static_cast<float>(GetRuntime().DeltaTime());
            trs.localScale.x += dt;
            trs.localScale.y += dt;
            co_await engine::NextFrame{};
        }
        // The last step can overshoot, so the peak is pinned before shrinking starts.
        trs.localScale.x = top;
        trs.localScale.y = top;
        while (trs.localScale.x >= _restScale.x) {
            const float dt = static_cast<float>(GetRuntime().DeltaTime());
            trs.localScale.x -= dt;
            trs.localScale.y -= dt;
            co_await engine::NextFrame{};
        }
        trs.localScale = _restScale;
        co_await engine::WaitSeconds(PULSE_REST_SECONDS);
    }
}

bool GiftObj::Covers(engine::Vec2 screenPoint) const {
    const engine::Camera* camera = GetRuntime().MainCamera();
    const auto* sprite = Owner().GetComponent<engine::SpriteRenderer>();
    if (camera == nullptr || sprite == nullptr) {
        return false;
    }
    const engine::Transform& trs = GetTransform();
    const engine::Vec3 center = trs.Position();
    const engine::Vec3 scale = trs.LossyScale();
    const engine::Vec2 half{sprite->size.x * scale.x * 0.5f, sprite->size.y * scale.y * 0.5f};
    // Opposite corners are projected and then ordered by min and max, so a mirrored scale that
    // swaps them still gives a valid box.
    const engine::Vec3 low = camera->WorldToScreenPoint({center.x - half.x, center.y - half.y, center.z});
    const engine::Vec3 high = camera->WorldToScreenPoint({center.x + half.x, center.y + half.y, center.z});
    return screenPoint.x >= std::min(low.x, high.x) && screenPoint.x <= std::max(low.x, high.x) &&
           screenPoint.y >= std::min(low.y, high.y) && screenPoint.y <= std::max(low.y, high.y);
}

void GiftObj::Update() {
    const engine::Input& input = GetRuntime().GetInput();
    if (_giftGage == nullptr || input.TouchCount() == 0) {
        return;
    }
    for (const engine::Touch& touch : input.Touches()) {
        // Only the frame in which a finger lands counts; sliding onto the gift collects nothing.
        if (touch.phase != engine::eTouchPhase::Began || !Covers(touch.position)) {
            continue;
        }
        // A touch on the gift that also lies over a control belongs to the control, as does every
        // other touch of that frame.
        for (const engine::Touch& any : input.Touches()) {
            if (GetRuntime().IsPointerOverUI(any.fingerId)) {
                return;
            }
        }
        _giftGage->TouchedForGiftObj(true);
        return;
    }
}
