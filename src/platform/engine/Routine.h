#pragma once
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class Clock;
class Component;
struct RoutineState;

// A timed sequence: a C++20 coroutine started on a component with
// `Component::StartRoutine`. Its body runs at once up to its first wait; each later
// step resumes in the routine phase of a frame (after `Update`, before `LateUpdate`).
class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;  // set when the routine is started

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle) handle.destroy();
    }

    // Hands the coroutine frame over to the scheduler.
    std::coroutine_handle<promise_type> Release() { return std::exchange(handle, {}); }

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : handle(h) {}
    std::coroutine_handle<promise_type> handle;
};

// What a suspended routine waits for. Checked once per frame in the routine phase.
enum class WaitKind {
    None,
    GameTime,
    RealTime,
    NextFrame,
    Until,
    Routine
};

struct RoutineState {
    std::coroutine_handle<Routine::promise_type> handle;
    Component* owner = nullptr;
    const Clock* clock = nullptr;  // of the engine that runs it
    WaitKind wait = WaitKind::None;
    double until = 0.0;  // clock reading (scaled or unscaled) to reach
    long minFrame = 0;   // never resume before this frame
    std::function<bool()> predicate;
    std::shared_ptr<RoutineState> awaited;
    std::weak_ptr<RoutineState> self;
    std::vector<std::weak_ptr<RoutineState>> waiters;  // routines awaiting this one
    bool done = false;                                 // finished or stopped
    bool running = false;                              // inside a resume right now
    bool stopRequested = false;                        // stopped from inside its own step
};

// The handle `StartRoutine` returns: stop it with `StopRoutine`, or `co_await` it
// from another routine to wait for its end. Empty when the start was refused.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state(std::move(s)) {}

    bool IsRunning() const { return state && !state->done; }
    explicit operator bool() const { return static_cast<bool>(state); }

    bool await_ready() const noexcept { return !IsRunning(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> waiter) const;
    void await_resume() const noexcept {}

    const std::shared_ptr<RoutineState>& State() const { return state; }

private:
    std::shared_ptr<RoutineState> state;
};

// Waits `seconds` of scaled game time (stands still while paused). Always at least one frame.
struct Wait {
    explicit Wait(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

// Waits `seconds` of real (unscaled) time: runs on during a pause. At least one frame.
struct WaitReal {
    explicit WaitReal(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

// Resumes in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

// Resumes in the first routine phase in which `predicate` is true; goes on at once
// when it is already true.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};
