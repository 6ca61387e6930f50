/*
 * Keeps a list of timed calls and runs the due ones by index, removing entries only after the
 * walk.
 */
#include "DelayedCalls.h"

#include "Clock.h"
#include "Component.h"

void DelayedCalls::Add(const Component& owner, std::function<void()> fn, float delay, float period) {
    calls.push_back({&owner, owner.LifeToken(), std::move(fn), clock.time + delay, period});
}

void DelayedCalls::Cancel(const Component& owner) {
    for (Call& call : calls) {
        // Only marked, because a running call may cancel while RunDue walks the list.
        if (call.owner == &owner) call.cancelled = true;
    }
}

void DelayedCalls::RunDue() {
    // Calls added during the walk wait for the next RunDue.
    const size_t count = calls.size();
    for (size_t i = 0; i < count; ++i) {
        if (calls[i].cancelled || calls[i].ownerAlive.expired()) {
            calls[i].cancelled = true;
            continue;
        }
        if (clock.time + 1e-6 < calls[i].due) continue;
        std::function<void()> fn = calls[i].fn;  // the call may add calls and move the list
        if (calls[i].period > 0.0f) {
            // Counted from the planned time, so lateness does not add up: due 1.0 with period 0.5,
            // run at 1.02, is next due at 1.5.
            calls[i].due += calls[i].period;
        } else {
            calls[i].cancelled = true;
        }
        fn();
    }
    std::erase_if(calls, [](const Call& c) { return c.cancelled; });
}
