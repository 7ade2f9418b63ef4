/*
 * Shows one line of speech at a world point and keeps it there until its time is up.
 * SetBalloonInfo loads the text, picture and target and restarts the clock; Update then fades,
 * repositions and finally deactivates the object. SetParts and SetSprites supply what
 * SetBalloonInfo fills in, so they belong before it. A missing text or image is skipped.
 */
#include "world/SpeechBalloon.h"

#include <array>

#include "platform/engine/Canvas.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Text.h"
#include "platform/engine/Transform.h"

namespace {

// The workers standing on the right of the workshop speak towards the left.
constexpr std::array LEFT_POINTING_ALBAS{0, 2, 4, 5, 6, 10};

// A world point in the canvas units of a world-space canvas.
engine::Vec2 WorldToCanvas(const engine::Canvas& canvas, engine::Vec3 world) {
    const engine::Vec3 origin = canvas.GetTransform().Position();
    const engine::Vec3 scale = canvas.GetTransform().LossyScale();
    // World units covered by one canvas unit on each axis. With 0.01 per pixel and a scale of 1, a
    // point 3 units right of the canvas origin lands at 300. A zero scale yields 0 instead of a
    // division by zero.
    const float ux = canvas.worldUnitsPerPixel * scale.x;
    const float uy = canvas.worldUnitsPerPixel * scale.y;
    return {ux != 0.0f ? (world.x - origin.x) / ux : 0.0f, uy != 0.0f ? (world.y - origin.y) / uy : 0.0f};
}

}  // namespace

bool SpeechBalloon::PointsLeft(int albaIndex) {
    for (int index : LEFT_POINTING_ALBAS) {
        if (index == albaIndex) {
            return true;
        }
    }
    return false;
}

void SpeechBalloon::SetParts(engine::Text* speech, engine::Image* balloon) {
    txt_speech = speech;
    img_speechBalloon = balloon;
}

void SpeechBalloon::SetSprites(std::string left, std::string right) {
    spr_speechBalloonLeft = std::move(left);
    spr_speechBalloonRight = std::move(right);
}

void SpeechBalloon::SetBalloonInfo(std::string_view str, engine::Vec3 target, int albaIndex) {
    if (txt_speech != nullptr) {
        txt_speech->SetText(str);
        // The previous showing left the text and picture partly faded, so both start opaque again.
        txt_speech->color.a = 1.0f;
    }
    _targetPos = target;
    _checkTime = 0.0f;
    if (img_speechBalloon != nullptr) {
        img_speechBalloon->sprite = PointsLeft(albaIndex) ? spr_speechBalloonLeft : spr_speechBalloonRight;
        img_speechBalloon->color = engine::Color::White();
    }
    // Placed at once, so the balloon does not appear at its previous speaker before the next
    // Update. Activating the object is left to the caller.
    StayAtTarget();
}

void SpeechBalloon::Update() {
    _checkTime += static_cast<float>(GetRuntime().DeltaTime());
    // After 1 second the difference is 1.5, clamped to 1; after 1.8 seconds the alpha is 0.7.
    const float alpha = engine::Clamp01(ALPHA_AT_START - _checkTime);
    if (img_speechBalloon != nullptr) {
        img_speechBalloon->color = {1.0f, 1.0f, 1.0f, alpha};
    }
    // The words fade with their balloon, so no text hangs in the air after it.
    if (txt_speech != nullptr) {
        txt_speech->color.a = alpha;
    }
    StayAtTarget();
    if (_checkTime > SHOW_TIME) {
        // Deactivating the object also ends these updates until it is activated again.
        _checkTime = 0.0f;
        Owner().SetActive(false);
    }
}

void SpeechBalloon::StayAtTarget() {
    auto* rect = Owner().GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = rect != nullptr ? rect->GetCanvas() : nullptr;
    // The conversion only holds for a world-space canvas; with another mode, or no canvas, the
    // balloon stays where it is.
    if (canvas == nullptr || canvas->renderMode != engine::eRenderMode::WorldSpace) {
        return;
    }
    const engine::GameObject* parent = Owner().Parent();
    const auto* parentRect = parent != nullptr ? parent->GetComponent<engine::RectTransform>() : nullptr;
    const engine::Vec2 parentCenter =
        parentRect != nullptr ? parentRect->CanvasRect().Center() : engine::Vec2{};
    // Anchored at the parent's centre, so the anchored position is the offset from that centre.
    rect->anchorMin = {0.5f, 0.5f};
    rect->anchorMax = {0.5f, 0.5f};
    // A target at canvas x 100 under a parent centred at x 30 gets an offset of 70. Without a
    // parent rect the centre counts as zero.
    rect->anchoredPosition = WorldToCanvas(*canvas, _targetPos) - parentCenter;
}
