// A UI bar showing a value between a minimum and a maximum (gauges, volume).
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"

namespace engine {

class Slider : public Component {
public:
    Slider() { SetWantsUpdate(false); }

    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    float Value() const { return _value; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    // Clamped to the range; listeners hear only real changes.
    void SetValue(float v);
    float NormalizedValue() const;

    bool interactable = true;
    Event<float> onValueChanged;

private:
    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    float _value = 0.0f;
};

}  // namespace engine
