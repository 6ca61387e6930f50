#pragma once
#include "Routine.h"

#include <vector>

class Clock;
class GameObject;
class Scene;

// Runs every started routine. Routines resume in the order they were started; a
// routine that waits on another resumes in the same frame, right after that other
// one finishes. A stopped routine never resumes, and neither does anything that
// waited on it.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock) : clock(clock) {}
    ~RoutineScheduler();

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopOwnedBy(const Component& owner);
    // Stops the routines of every component on `root` and below it.
    void StopUnder(const GameObject& root);
    // Every routine run by a component of `scene`, in one pass (a scene unload).
    void StopInScene(const Scene& scene);

    // The routine phase of a frame: resumes every routine whose wait is over.
    void ResumeDue();

    size_t Count() const { return entries.size(); }
    const Clock& GetClock() const { return clock; }

    static RoutineState& StateOf(std::coroutine_handle<Routine::promise_type> h) { return *h.promise().state; }

private:
    bool IsDue(RoutineState& s) const;
    void Step(RoutineState& s);
    void Finish(RoutineState& s, bool completed);
    void StopState(RoutineState& s);

    // Passes over `entries` under way (they may nest: a stopped routine's waiters run
    // game code); finished entries are dropped only when none is.
    struct Pass {
        explicit Pass(int& depth) : depth(++depth) {}
        ~Pass() { --depth; }
        int& depth;
    };

    const Clock& clock;
    std::vector<std::shared_ptr<RoutineState>> entries;
    int passes = 0;
};
