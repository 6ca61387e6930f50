#include <gtest/gtest.h>

#include "../engine/Probe.h"
#include "engine/DevLog.h"
#include "scenario/ScenarioRunner.h"

namespace {
class ScenarioRunnerTest : public ::testing::Test {
protected:
    ScenarioRunnerTest() { EXPECT_TRUE(engine.scenes.SetContentDir("tests/fixtures/engine")); }
    int Run(const std::string& text) { return runner.RunText("t.scenario", text); }
    Engine engine;
    ScenarioRunner runner{engine};
};
}  // namespace

TEST_F(ScenarioRunnerTest, ExpectationsHoldWithEveryOperator) {
    const char* script = R"(
scene First                       # runs its first frame
expect-scene First
expect /Probe TestProbe.count 4
expect /Probe TestProbe.speed > 2
expect /Probe TestProbe.speed >= 2.5
expect /Probe TestProbe.speed < 3
expect /Probe TestProbe.speed <= 2.5
expect /Probe TestProbe.speed != 1
expect /Probe TestProbe.speed ~ 2.505
expect /Probe TestProbe.title "Hello"
expect /Probe TestProbe.flag true
expect /Probe TestProbe.offset [1, 0, -1]
expect /Probe TestProbe.list[1] "/B"
expect @Time Time.frameCount 1
set /Probe TestProbe.title "Good bye # not a comment"
expect /Probe TestProbe.title "Good bye # not a comment"
set /Probe TestProbe.list[0] "/B"
expect /Probe TestProbe.list [ "/B", "/B" ]
call /Probe TestProbe.Add 6
expect /Probe TestProbe.count 10
hide /A
expect-active /A false
show /A
expect-active /A true
fps 30
frames 3
expect @Time Time.time ~ 0.1167
timescale 0
wait 1
expect @Time Time.time ~ 0.1167
expect @Time Time.unscaledTime ~ 1.1167
)";
    EXPECT_EQ(Run(script), ScenarioRunner::passed) << runner.LastMessage();
}

TEST_F(ScenarioRunnerTest, FirstFailedExpectationStopsTheRunWithItsLine) {
    EXPECT_EQ(Run("scene First\nexpect /Probe TestProbe.count 5\nexpect /Probe TestProbe.count 6\n"),
              ScenarioRunner::failed);
    EXPECT_EQ(runner.LastMessage(), "t.scenario:2: expected TestProbe.count 5, got 4");
    EXPECT_EQ(Run("scene First\nexpect /Probe TestProbe.speed > 3\n"), ScenarioRunner::failed);
    EXPECT_EQ(runner.LastMessage(), "t.scenario:2: expected TestProbe.speed > 3, got 2.5");
}

TEST_F(ScenarioRunnerTest, LogExpectFindsEachLineOnceAfterThePreviousMatch) {
    DevLog::Info("Game Over");
    EXPECT_EQ(Run("log-expect \"Game Over\"\n"), ScenarioRunner::passed);
    EXPECT_EQ(Run("log-expect \"Game Over\"\nlog-expect \"Game Over\"\n"), ScenarioRunner::failed);
    EXPECT_NE(runner.LastMessage().find("t.scenario:2: expected log line \"Game Over\""), std::string::npos);
}

TEST_F(ScenarioRunnerTest, BadInputIsReportedWithItsLine) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"jump /A /B", "t.scenario:1: unknown command jump"},
        {"scene First\nexpect /Nope TestProbe.count 1", "t.scenario:2: no object at /Nope"},
        {"scene First\nexpect /Probe Nope.count 1", "no Nope on /Probe"},
        {"scene First\nexpect /Probe TestProbe.nope 1", "TestProbe has no field nope"},
        {"scene First\nexpect /Probe TestProbe.list[5] 1", "has no element 5"},
        {"scene First\nset /Probe TestProbe.count \"x\"", "TestProbe.count: expected integer"},
        {"scene First\ncall /Probe TestProbe.Add", "takes 1 argument(s), got 0"},
        {"scene First\nexpect /Probe TestProbe.title ?? \"x\"", "unknown operator ??"},
        {"frames -1", "usage: frames N"},
        {"wait soon", "usage: wait SECONDS"},
        {"scene Nowhere", "unknown scene Nowhere"},
        {"log-expect \"open", "unclosed quote"},
        {"expect @Nobody Nobody.x 1", "no process-wide object @Nobody"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.script), ScenarioRunner::badInput) << c.script;
        EXPECT_NE(runner.LastMessage().find(c.message), std::string::npos) << c.script << " gave " << runner.LastMessage();
    }
}
