#pragma once
#include "Stop.h"

// A stop with the one-shot latch: the accepted entry sets `playOneTime`, and while it
// is set every entry is ignored, so the stop plays once whatever the truck does.
class LatchedStop : public Stop {
public:
    bool playOneTime = false;  // set by the accepted entry; must start false

protected:
    using Stop::Stop;
    bool* Latch() final { return &playOneTime; }
};
