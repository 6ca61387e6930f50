/*
 * Keeps a slider's value within its bounds and calls the listeners when it changes. Value writes
 * pass through SetValueWithoutNotify, which stores them as given until Awake clamps the result and
 * clamps them at once from then on.
 */
#include "Slider.h"

#include "engine/Engine.h"
#include "engine/TypeTable.h"

#include <algorithm>
#include <cmath>

namespace {
const auto table =
    TypeTable<Slider>("Slider")
        .Property<float>(
            "minValue", [](const Slider& s) { return s.minValue(); }, [](Slider& s, float v) { s.SetMinValue(v); })
        .Property<float>(
            "maxValue", [](const Slider& s) { return s.maxValue(); }, [](Slider& s, float v) { s.SetMaxValue(v); })
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Property<float>(
            "value", [](const Slider& s) { return s.value(); }, [](Slider& s, float v) { s.SetValue(v); })
        .Field("onValueChanged", &Slider::onValueChanged)
        .Operation("SetValue", &Slider::SetValue);
}

float Slider::Clamped(float v) const {
    if (wholeNumbers) v = std::round(v);
    return std::clamp(v, minimum, maximum);
}

float Slider::value() const { return Clamped(raw); }

void Slider::SetValue(float newValue) {
    // Compares values as read, after clamping: writing 7 to a slider already at its maximum of 4
    // calls nobody.
    const float before = value();
    SetValueWithoutNotify(newValue);
    // A scene's values are applied before Awake; nobody is listening yet then.
    if (awake && value() != before) onValueChanged.Invoke();
}

void Slider::SetValueWithoutNotify(float newValue) { raw = awake ? Clamped(newValue) : newValue; }

void Slider::SetMinValue(float v) {
    minimum = v;
    maximum = std::max(maximum, v);
    // Writes `raw` directly, so a value pushed along by a new bound does not call the listeners.
    if (awake) raw = Clamped(raw);
}

void Slider::SetMaxValue(float v) {
    maximum = v;
    minimum = std::min(minimum, v);
    if (awake) raw = Clamped(raw);
}

void Slider::Drag(float newValue) {
    Ref<Slider> self(this);
    engine().Post([self, newValue] {
        if (Slider* slider = self.Get()) slider->SetValue(newValue);
    });
}

void Slider::Awake() {
    awake = true;
    raw = Clamped(raw);
}
