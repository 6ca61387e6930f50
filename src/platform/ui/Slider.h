#pragma once
#include "engine/BindingList.h"
#include "engine/Component.h"

// A UI slider: a value held within [minValue, maxValue]. Changing the value calls the
// listeners of `onValueChanged` at once (bindings first, then code listeners), as the
// game's own writes expect; `SetValueWithoutNotify` does not. A drag from the window
// or a scenario `slide` (`Drag`) is delivered in the next input/UI phase.
//
// Clamping: after the slider has woken, every write is clamped at once; values a
// scene sets are clamped when it wakes, so the order of fields in the file does not
// matter. Reads are always within the range.
// Scene form: { "type": "Slider", "minValue": 0, "maxValue": 4, "value": 2,
//               "wholeNumbers": false, "onValueChanged": [ ...bindings... ] }
class Slider : public Component {
public:
    BindingList onValueChanged;
    bool wholeNumbers = false;  // values round to whole numbers

    float value() const;
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    float minValue() const { return minimum; }
    float maxValue() const { return maximum; }
    // Each keeps min <= max by moving the other bound, then re-clamps the value.
    void SetMinValue(float v);
    void SetMaxValue(float v);

    // Queues a change for the engine's input/UI phase (ignored if the slider is gone).
    void Drag(float newValue);

    void Awake() override;

private:
    float Clamped(float v) const;
    float raw = 0.0f;
    float minimum = 0.0f;
    float maximum = 1.0f;
    bool awake = false;
};
