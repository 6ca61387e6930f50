#pragma once
#include <functional>
#include <memory>
#include <vector>

class Clock;
class Component;

// Calls made after a delay, once or repeatedly, in scaled time (`Component::Invoke`).
// A call is dropped when its component is destroyed or cancels its calls.
class DelayedCalls {
public:
    explicit DelayedCalls(const Clock& clock) : clock(clock) {}

    void Add(const Component& owner, std::function<void()> fn, float delay, float period);
    void Cancel(const Component& owner);
    // Makes every call that is due; runs in the routine phase of a frame.
    void RunDue();

private:
    struct Call {
        const Component* owner;
        std::weak_ptr<void> ownerAlive;
        std::function<void()> fn;
        double due;
        float period;  // <= 0: once
        bool cancelled = false;
    };
    const Clock& clock;
    std::vector<Call> calls;
};
