/*
 * Runs coroutines as timed routines: Start takes over the frame and steps it to its first wait,
 * and ResumeDue later steps those whose wait is over. A co_await records its wait in the routine's
 * state, which IsDue reads. A routine that awaits another is not polled; Finish of the awaited one
 * steps it. Stopping marks a state done and destroys its frame at once, but its entry stays listed
 * until a later sweep, so loops over the entries keep their positions.
 */
#include "RoutineScheduler.h"

#include "Clock.h"
#include "Component.h"
#include "Engine.h"
#include "GameObject.h"

#include <algorithm>

namespace {
// Clock readings accumulate frame times; the tolerance keeps a 1 s wait at 60 fps
// from slipping a frame to rounding.
constexpr double timeTolerance = 1e-6;

const Clock& ClockOf(const RoutineState& s) { return *s.clock; }

RoutineState& Suspend(std::coroutine_handle<Routine::promise_type> h, WaitKind kind) {
    RoutineState& s = RoutineScheduler::StateOf(h);
    s.wait = kind;
    // A Wait of 0 seconds made in frame 10 has reached its time already, yet resumes in frame 11
    // at the earliest.
    s.minFrame = ClockOf(s).frameCount + 1;
    return s;
}
}  // namespace

void Wait::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    RoutineState& s = Suspend(h, WaitKind::GameTime);
    s.until = ClockOf(s).time + seconds;
}

void WaitReal::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    RoutineState& s = Suspend(h, WaitKind::RealTime);
    s.until = ClockOf(s).unscaledTime + seconds;
}

void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const { Suspend(h, WaitKind::NextFrame); }

void WaitUntil::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    Suspend(h, WaitKind::Until).predicate = std::move(predicate);
}

void RoutineHandle::await_suspend(std::coroutine_handle<Routine::promise_type> waiter) const {
    Suspend(waiter, WaitKind::Routine).awaited = state;
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& s : entries) {
        if (!s->done && s->handle) s->handle.destroy();
    }
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    auto state = std::make_shared<RoutineState>();
    state->handle = routine.Release();
    state->owner = &owner;
    state->clock = &clock;
    // Linked before the first step, since the first co_await in the body already needs the state.
    state->handle.promise().state = state.get();
    state->self = state;
    entries.push_back(state);
    Step(*state);
    return RoutineHandle(state);
}

bool RoutineScheduler::IsDue(RoutineState& s) const {
    switch (s.wait) {
        case WaitKind::GameTime:
            // With until at 6.0, a clock that rounding left at 5.9999995 counts as due.
            return clock.frameCount >= s.minFrame && clock.time + timeTolerance >= s.until;
        case WaitKind::RealTime:
            return clock.frameCount >= s.minFrame && clock.unscaledTime + timeTolerance >= s.until;
        case WaitKind::NextFrame:
            return clock.frameCount >= s.minFrame;
        case WaitKind::Until:
            // minFrame is not tested, so a routine can go on in the same frame in which it began
            // to wait.
            return s.predicate();
        case WaitKind::Routine:
        case WaitKind::None:
            return false;
    }
    return false;
}

void RoutineScheduler::Step(RoutineState& s) {
    // Cleared before the resume, so that afterwards it tells what this step suspended on.
    s.wait = WaitKind::None;
    s.predicate = nullptr;
    s.running = true;
    s.handle.resume();
    s.running = false;
    // Tested before done(): a routine that stops itself and then reaches its end still counts as
    // stopped.
    if (s.stopRequested) {
        Finish(s, false);
    } else if (s.handle.done()) {
        Finish(s, true);
    } else if (s.wait == WaitKind::Routine) {
        s.awaited->waiters.push_back(s.self);
    }
}

void RoutineScheduler::Finish(RoutineState& s, bool completed) {
    s.done = true;
    s.handle.destroy();
    s.handle = {};
    s.awaited.reset();
    auto released = std::move(s.waiters);
    // Routines awaiting a stopped one are not resumed: IsDue is false for them, so they stay
    // suspended until stopped themselves.
    if (!completed) return;
    for (auto& weak : released) {
        auto w = weak.lock();
        // A waiter may have been stopped meanwhile, hence the checks. If A awaits B and B awaits
        // C, the end of C steps B, and should B end there, A too, within this call.
        if (w && !w->done && w->wait == WaitKind::Routine && w->awaited.get() == &s) Step(*w);
    }
}

void RoutineScheduler::StopState(RoutineState& s) {
    if (s.done) return;
    // A coroutine cannot destroy the frame it is running in, so Step finishes it once the resume
    // returns.
    if (s.running) {
        s.stopRequested = true;
    } else {
        Finish(s, false);
    }
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (handle.State()) StopState(*handle.State());
}

void RoutineScheduler::StopOwnedBy(const Component& owner) {
    Pass pass(passes);
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i]->owner == &owner) StopState(*entries[i]);
    }
}

void RoutineScheduler::StopUnder(const GameObject& root) {
    Pass pass(passes);
    for (size_t i = 0; i < entries.size(); ++i) {
        RoutineState& s = *entries[i];
        // The owner is a raw pointer that is not cleared when a routine ends, so it is followed
        // just for those not done.
        if (!s.done && s.owner->gameObject().IsSelfOrDescendantOf(root)) StopState(s);
    }
}

void RoutineScheduler::StopInScene(const Scene& scene) {
    {
        Pass pass(passes);
        for (size_t i = 0; i < entries.size(); ++i) {
            RoutineState& s = *entries[i];
            if (!s.done && &s.owner->gameObject().scene() == &scene) StopState(s);
        }
    }
    // The stopped ones go at once, so the objects' own unloading (StopUnder, once per
    // object) does not walk them all again.
    if (passes == 0) std::erase_if(entries, [](const auto& s) { return s->done && !s->running; });
}

void RoutineScheduler::ResumeDue() {
    {
        Pass pass(passes);
        // Routines started during this pass had their first step in Start and are first looked at
        // in the next call.
        const size_t count = entries.size();
        for (size_t i = 0; i < count; ++i) {
            // A copy, because a step may start routines and so move the vector's elements.
            std::shared_ptr<RoutineState> s = entries[i];
            if (!s->done && IsDue(*s)) Step(*s);
        }
    }
    std::erase_if(entries, [](const std::shared_ptr<RoutineState>& s) { return s->done && !s->running; });
}
