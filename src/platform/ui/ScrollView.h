#pragma once
#include "engine/Component.h"

// A horizontally scrolling list. `horizontalPosition` is 0 at the left end and 1 at
// the right end; writes are clamped to [0, 1].
// Scene form: { "type": "ScrollView", "horizontalPosition": 0 }.
class ScrollView : public Component {
public:
    float horizontalPosition() const { return position; }
    void SetHorizontalPosition(float value);

private:
    float position = 0.0f;
};
