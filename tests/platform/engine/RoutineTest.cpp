/*
 * Checks when coroutine routines, delayed calls and event subscribers run, counted in engine
 * frames. A Runner's routines write steps such as "end@30" through Mark, and the tests compare
 * those strings after advancing the engine with Frame or RunFrames. By default a frame is 1/60 s,
 * so seconds in the tests turn into exact frame numbers: 0.5 s is 30 frames. The fixture's Runner
 * is made before any frame has run, so a routine started straight away logs its first step at
 * frame 0.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/Event.h"

namespace {
// Runs test-provided routines; the journal shows when each step ran.
class Runner : public Component {
public:
    std::vector<std::string> steps;
    long FrameNow() const { return engine().clock.frameCount; }
    void Mark(const std::string& what) { steps.push_back(what + "@" + std::to_string(FrameNow())); }

    Routine WaitSteps(float seconds, bool real) {
        Mark("begin");
        if (real) {
            co_await WaitReal(seconds);
        } else {
            co_await Wait(seconds);
        }
        Mark("end");
    }
    // Has no end of its own: it ticks once when started and once per frame until it is stopped, so
    // the number of ticks tells how long it lived.
    Routine Ticker() {
        for (;;) {
            Mark("tick");
            co_await NextFrame();
        }
    }
    Routine Child() {
        Mark("child");
        // At 1/60 s a frame, 0.05 s is three frames, so a child started at frame 0 finishes at
        // frame 3.
        co_await Wait(0.05f);
        Mark("child-done");
    }
    Routine Parent() {
        Mark("parent");
        // The child runs up to its first wait inside StartRoutine, before the parent suspends. The
        // parent goes on in the same frame in which the child ends.
        co_await StartRoutine(Child());
        Mark("parent-done");
    }
    bool flag = false;
    Routine UntilFlag() {
        // The lambda captures this, not the flag's value, so each check sees what the test has set
        // since.
        co_await WaitUntil([this] { return flag; });
        Mark("flag");
    }
};

class RoutineTest : public EngineTest {
protected:
    Runner* runner = scene.CreateObject("Runner")->AddComponent<Runner>();
    using Steps = std::vector<std::string>;
};
}  // namespace

TEST_F(RoutineTest, FirstStepRunsAtOnceAndWaitZeroTakesOneFrame) {
    engine.Frame();  // frame 1
    runner->StartRoutine(runner->WaitSteps(0.0f, false));
    EXPECT_EQ(runner->steps, (Steps{"begin@1"}));
    engine.Frame();
    EXPECT_EQ(runner->steps, (Steps{"begin@1", "end@2"}));
}

TEST_F(RoutineTest, GameTimeWaitResumesOnTheFirstFrameAtLeastThatMuchLater) {
    runner->StartRoutine(runner->WaitSteps(1.0f, false));
    // One frame short: 59/60 s has passed, so only "begin" is logged.
    engine.RunFrames(59);
    EXPECT_EQ(runner->steps.size(), 1u);
    engine.Frame();  // 60 frames of 1/60 s: exactly one second
    EXPECT_EQ(runner->steps.back(), "end@60");
}

TEST_F(RoutineTest, AtTimeScaleZeroGameWaitsStandStillAndRealWaitsRunOn) {
    Runner* real = scene.CreateObject("Real")->AddComponent<Runner>();
    runner->StartRoutine(runner->WaitSteps(0.5f, false));
    real->StartRoutine(real->WaitSteps(0.5f, true));
    engine.clock.timeScale = 0.0f;
    // 120 frames are two real seconds but no game time. The real wait ends after 30 of them, while
    // the game wait hasn't used up any of its 0.5 s.
    engine.RunFrames(120);
    EXPECT_EQ(runner->steps, (Steps{"begin@0"}));
    EXPECT_EQ(real->steps, (Steps{"begin@0", "end@30"}));
    engine.clock.timeScale = 1.0f;
    // The game wait still needs its full 0.5 s, which is 30 frames after the 120 frozen ones, so
    // it ends at 150.
    engine.RunFrames(30);
    EXPECT_EQ(runner->steps, (Steps{"begin@0", "end@150"}));
}

TEST_F(RoutineTest, NoFixedStepsAtTimeScaleZero) {
    Recorder* r = Record(scene.CreateObject("F"), "f");
    engine.clock.timeScale = 0.0f;
    engine.RunFrames(100);
    EXPECT_EQ(r->fixedUpdates, 0);
    engine.clock.timeScale = 1.0f;
    // With 1/60 s frames, ten frames would cover about 0.167 s, only eight whole steps of 0.02 s.
    // The exact count of ten below depends on the frame length changing too.
    engine.SetFixedFrameRate(50.0f);  // one 0.02 s step per frame
    engine.RunFrames(10);
    EXPECT_EQ(r->fixedUpdates, 10);
}

TEST_F(RoutineTest, FrameTimeIsCappedAtAThirdOfASecond) {
    engine.frameSource = [] { return 2.0f; };
    engine.Frame();
    EXPECT_FLOAT_EQ(engine.clock.frameTime, 1.0f / 3.0f);
    // The cap comes before the scale: 2 s is cut to 1/3 s and then halved to 1/6 s. Scaling first
    // would give 1 s, capped to 1/3 s.
    engine.clock.timeScale = 0.5f;
    engine.Frame();
    EXPECT_FLOAT_EQ(engine.clock.frameTime, 1.0f / 6.0f);
    EXPECT_FLOAT_EQ(engine.clock.unscaledFrameTime, 1.0f / 3.0f);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingTheComponentDoesNot) {
    runner->StartRoutine(runner->Ticker());
    engine.Frame();
    runner->SetEnabled(false);
    engine.Frame();
    // tick@2 came after the component was disabled, so disabling alone doesn't stop a routine.
    EXPECT_EQ(runner->steps, (Steps{"tick@0", "tick@1", "tick@2"}));
    // Off and on again with no frame between, so the routine has to be stopped by the deactivation
    // itself, not by a later check in a frame.
    runner->gameObject().SetActive(false);
    runner->gameObject().SetActive(true);
    engine.RunFrames(3);
    EXPECT_EQ(runner->steps.size(), 3u) << "a deactivated object's routines never come back";
}

TEST_F(RoutineTest, DeactivatingAParentStopsRoutinesOfChildren) {
    GameObject* parent = scene.CreateObject("Parent");
    Runner* child = parent->CreateChild("Child")->AddComponent<Runner>();
    child->StartRoutine(child->Ticker());
    parent->SetActive(false);
    engine.RunFrames(2);
    // The one step is the tick made when the routine started; deactivating the parent prevented
    // the rest.
    EXPECT_EQ(child->steps.size(), 1u);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    runner->gameObject().SetActive(false);
    RoutineHandle handle = runner->StartRoutine(runner->Ticker());
    EXPECT_FALSE(handle);
    // No steps at all: a refused routine doesn't even run the part before its first wait.
    EXPECT_TRUE(runner->steps.empty());
}

TEST_F(RoutineTest, StopRoutineEndsItAndAwaitingARoutineResumesWhenItEnds) {
    RoutineHandle ticker = runner->StartRoutine(runner->Ticker());
    runner->StopRoutine(ticker);
    EXPECT_FALSE(ticker.IsRunning());
    // Ticker logged a tick as soon as it was started, so the list is emptied before the second
    // half compares it.
    runner->steps.clear();
    runner->StartRoutine(runner->Parent());
    engine.RunFrames(3);
    EXPECT_EQ(runner->steps, (Steps{"parent@0", "child@0", "child-done@3", "parent-done@3"}));
}

TEST_F(RoutineTest, WaitUntilGoesOnAtOnceWhenTrueAndOtherwiseInTheFrameItBecomesTrue) {
    runner->flag = true;
    runner->StartRoutine(runner->UntilFlag());
    EXPECT_EQ(runner->steps, (Steps{"flag@0"}));
    runner->flag = false;
    runner->StartRoutine(runner->UntilFlag());
    // The condition is false through frames 1 to 3. It is set between frames, so frame 4 is the
    // first that can see it.
    engine.RunFrames(3);
    runner->flag = true;
    engine.Frame();
    EXPECT_EQ(runner->steps.back(), "flag@4");
}

TEST_F(RoutineTest, InvokeAndInvokeRepeatingUseScaledTime) {
    std::vector<long> once, repeated;
    runner->Invoke([&] { once.push_back(engine.clock.frameCount); }, 0.5f);
    runner->InvokeRepeating([&] { repeated.push_back(engine.clock.frameCount); }, 0.25f, 0.25f);
    engine.RunFrames(60);
    EXPECT_EQ(once, (std::vector<long>{30}));
    // The first repeat comes after the 0.25 s delay, at frame 15, then one every 15 frames.
    EXPECT_EQ(repeated, (std::vector<long>{15, 30, 45, 60}));
    engine.clock.timeScale = 0.0f;
    engine.RunFrames(60);
    EXPECT_EQ(repeated.size(), 4u);
    runner->CancelInvoke();
    // Time has to run again after the cancel; at scale 0 the count would stay at four even if the
    // repeating call were still pending.
    engine.clock.timeScale = 1.0f;
    engine.RunFrames(60);
    EXPECT_EQ(repeated.size(), 4u);
}

TEST(EventTest, InvocationWalksTheListAsItWasWhenItBegan) {
    Engine engine;
    Scene& scene = engine.scenes.CreateScene("test");
    GameObject* a = scene.CreateObject("a");
    GameObject* b = scene.CreateObject("b");
    GameObject* c = scene.CreateObject("c");
    Event<int> event;
    std::vector<std::string> calls;
    // Changes the list while it is being walked: it adds c and removes b, which hasn't been called
    // yet. Each call of this subscriber adds another c.
    event.Add(*a, [&](int n) {
        calls.push_back("a" + std::to_string(n));
        event.Add(*c, [&](int m) { calls.push_back("c" + std::to_string(m)); });
        event.Remove(*b);
    });
    event.Add(*b, [&](int n) { calls.push_back("b" + std::to_string(n)); });
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"})) << "added: next time; removed: still called";
    calls.clear();
    // Without this, the second Invoke would call a again. What is left is the single c added
    // during the first one.
    event.Remove(*a);
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"c2"}));
}

TEST(EventTest, SubscribersOfDestroyedOwnersAreSkipped) {
    Engine engine;
    Scene& scene = engine.scenes.CreateScene("test");
    GameObject* owner = scene.CreateObject("owner");
    Event<> event;
    int calls = 0;
    event.Add(*owner, [&] { ++calls; });
    engine.Destroy(owner);
    engine.Frame();
    event.Invoke();
    EXPECT_EQ(calls, 0);
    // Nobody called Remove, yet after Invoke the event counts as empty, so a destroyed owner's
    // subscription isn't left behind.
    EXPECT_TRUE(event.Empty());
}
