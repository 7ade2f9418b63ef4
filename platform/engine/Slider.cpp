/*
 * Keeps a value in range: the bound setters pass it back through SetValue, which clamps it and
 * notifies.
 */
#include "platform/engine/Slider.h"

namespace engine {

void Slider::SetMinValue(float v) {
    _minValue = v;
    SetValue(_value);
}

void Slider::SetMaxValue(float v) {
    _maxValue = v;
    SetValue(_value);
}

void Slider::SetValue(float v) {
    // With the minimum above the maximum, say 5 and 1, the value becomes the minimum.
    const float clamped = _maxValue >= _minValue ? Clamp(v, _minValue, _maxValue) : _minValue;
    if (clamped == _value) {
        return;
    }
    _value = clamped;
    onValueChanged.Invoke(_value);
}

float Slider::NormalizedValue() const {
    const float span = _maxValue - _minValue;
    return span > 0.0f ? (_value - _minValue) / span : 0.0f;
}

}  // namespace engine
