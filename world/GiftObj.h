// The touchable gift beside a hired worker: a touch on it (not over a control) collects the worker's
// gifts, and it pulses while the worker is nearly full.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Process.h"

class GiftGage;

class GiftObj : public engine::Component {
public:
    // The pulse grows this much over the rest scale, then shrinks back and rests a second.
    static constexpr float PULSE_GROWTH = 0.15f;
    static constexpr double PULSE_REST_SECONDS = 1.0;

    void SetGiftGage(GiftGage* gage) { _giftGage = gage; }
    GiftGage* Gage() const { return _giftGage; }
    // Starting a running pulse does nothing; stopping restores the rest scale.
    void PlayExpandObj();
    void StopExpandObj();
    bool IsExpanding() const { return static_cast<bool>(_expandProcess); }
    engine::Vec3 RestScale() const { return _restScale; }
    // Whether a screen point (pixels, origin bottom left) falls on the gift's picture.
    bool Covers(engine::Vec2 screenPoint) const;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    engine::Process ExpandProcess();

    GiftGage* _giftGage = nullptr;
    engine::Vec3 _restScale{1.0f, 1.0f, 1.0f};
    engine::ProcessHandle _expandProcess;
};
