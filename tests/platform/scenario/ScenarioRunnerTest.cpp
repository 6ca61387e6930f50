/*
 * Checks the scenario language by running short scripts against a real engine and comparing the
 * result code and the last message. A run ends as passed, as failed when an expectation does not
 * hold, or as bad input when a line can't be understood or carried out. The tests cover operators,
 * log matching, frame counting, string escapes, text encoding, nesting limits and transforms.
 * Several call the runner more than once, and the engine keeps its state between those calls
 * unless the script loads the scene again.
 */
#include <gtest/gtest.h>

#include "../engine/Probe.h"
#include "engine/DevLog.h"
#include "scenario/ScenarioCommands.h"
#include "scenario/ScenarioRunner.h"

namespace {
class ScenarioRunnerTest : public ::testing::Test {
protected:
    ScenarioRunnerTest() { EXPECT_TRUE(engine.scenes.SetContentDir("tests/fixtures/engine")); }
    // The name given here is the prefix of every message, followed by the line number within the
    // text.
    int Run(const std::string& text) { return runner.RunText("t.scenario", text); }
    // Declared before the runner, which is built from it, so the engine exists first and is
    // destroyed last.
    Engine engine;
    ScenarioRunner runner{engine};
};
}  // namespace

TEST_F(ScenarioRunnerTest, ExpectationsHoldWithEveryOperator) {
    // The time adds up as one frame of 1/60 s for loading the scene plus three of 1/30 s, about
    // 0.1167. With the time scale at 0, waiting a second leaves that alone and moves only the
    // unscaled time, to 1.1167. A # starts a comment only outside quotes, and ~ accepts 2.505 for
    // 2.5.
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
    // These must not come back as failed: that result is kept for well-formed expectations that
    // turn out false.
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.script), ScenarioRunner::badInput) << c.script;
        EXPECT_NE(runner.LastMessage().find(c.message), std::string::npos)
            << c.script << " gave " << runner.LastMessage();
    }
}

TEST_F(ScenarioRunnerTest, TimeAdvancesOnlyByFrameCountsThatFit) {
    const std::string frames = "usage: frames N (a whole number from 0 to 2147483647)";
    const std::string wait = "usage: wait SECONDS (0 or more, at most 2147483647 frames)";
    const std::string fps = "usage: fps N (from 3 to 10000)";
    // 2147483647 is the largest 32-bit signed integer, and 2147483648 is one past it. 1e300
    // seconds is a finite number, but its frame count does not fit. Infinity and NaN are refused
    // by each command.
    const std::pair<const char*, std::string> cases[] = {
        {"frames 3e9", frames}, {"frames 2147483648", frames},
        {"frames 1.5", frames}, {"frames inf", frames},
        {"frames nan", frames}, {"wait inf", wait},
        {"wait nan", wait},     {"wait 1e300", wait},
        {"wait -1", wait},      {"fps 0", fps},
        {"fps nan", fps},       {"fps inf", fps},
        {"fps 2", fps},         {"fps 20000", fps},
    };
    for (const auto& [script, message] : cases) {
        EXPECT_EQ(Run(std::string("scene First\n") + script), ScenarioRunner::badInput) << script;
        EXPECT_EQ(runner.LastMessage(), "t.scenario:2: " + message) << script;
    }
}

TEST_F(ScenarioRunnerTest, WaitRunsExactlyTheRoundedNumberOfFrames) {
    // Loading the scene counts as frame 1. At 100 frames a second, 0.06 s adds 6 for 7 and 1.0 s
    // adds 100 for 107. Then 0.004 s is 0.4 of a frame and rounds to none, while 0.005 s is 0.5
    // and rounds up to 108. At 30 a second, 0.1 s adds 3 for 111.
    const char* script = R"(
scene First
fps 100
wait 0.06
expect @Time Time.frameCount 7
wait 1.0
expect @Time Time.frameCount 107
wait 0.004
expect @Time Time.frameCount 107
wait 0.005
expect @Time Time.frameCount 108
fps 30
wait 0.1
expect @Time Time.frameCount 111
)";
    EXPECT_EQ(Run(script), ScenarioRunner::passed) << runner.LastMessage();
}

TEST_F(ScenarioRunnerTest, QuotedStringsTakeEscapes) {
    // In a raw string the backslashes reach the runner untouched, so it is the runner that turns
    // them into characters. The check on the field afterwards compares with a real newline.
    const char* script = R"(
scene First
set /Probe TestProbe.title "two\nlines, \"quoted\", a back\\slash # and no comment"
expect /Probe TestProbe.title "two\nlines, \"quoted\", a back\\slash # and no comment"   # a comment
)";
    ASSERT_EQ(Run(script), ScenarioRunner::passed) << runner.LastMessage();
    EXPECT_EQ(engine.FindByPath("/Probe")->GetComponent<Probe>()->title,
              "two\nlines, \"quoted\", a back\\slash # and no comment");
    // An escape it does not know, such as \q, keeps its backslash.
    EXPECT_EQ(ScenarioCommands::Unquote(R"("a\nb\tc\"d\\e\qf")"), "a\nb\tc\"d\\e\\qf");
    EXPECT_EQ(Run("scene First\nexpect /Probe TestProbe.title \"two\\nlines\""), ScenarioRunner::failed);
}

TEST_F(ScenarioRunnerTest, TextThatIsNotUtf8IsBadInput) {
    // In order: a byte UTF-8 never uses, an overlong form, a surrogate, a code point above
    // U+10FFFF, a sequence cut short and a stray continuation byte.
    for (const char* bad : {"\xff", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe2\x82", "a\x80"}) {
        EXPECT_EQ(Run(std::string("scene First\nexpect @Time Time.frameCount ") + bad), ScenarioRunner::badInput);
        EXPECT_EQ(runner.LastMessage(), "t.scenario:2: not UTF-8 text");
    }
    // Valid sequences of two, three and four bytes must pass through unchanged.
    EXPECT_EQ(Run("scene First\nset /Probe TestProbe.title \"h\xc3\xa9 \xe2\x9c\x93 \xf0\x9f\x9a\x9a\"\n"
                  "expect /Probe TestProbe.title \"h\xc3\xa9 \xe2\x9c\x93 \xf0\x9f\x9a\x9a\""),
              ScenarioRunner::passed)
        << runner.LastMessage();
}

TEST_F(ScenarioRunnerTest, ValuesNestedTooDeeplyAreBadInput) {
    const std::string deep = std::string(10000, '[') + std::string(10000, ']');
    EXPECT_EQ(Run("scene First\nset /Probe TestProbe.list " + deep), ScenarioRunner::badInput);
    EXPECT_NE(runner.LastMessage().find("t.scenario:2: nested deeper than 100 levels [[[["), std::string::npos)
        << runner.LastMessage().substr(0, 200);
    // The message quotes only the beginning of the value, not all 20000 brackets.
    EXPECT_LT(runner.LastMessage().size(), 200u);
    EXPECT_EQ(Run("scene First\nset @Time Time.timeScale " + deep), ScenarioRunner::badInput);
}

TEST_F(ScenarioRunnerTest, TransformsReadAndPlaceInWorldAndLocalSpace) {
    // A's quarter turn about y takes the child's local +z to +x, so the child lands at 10 + 1 =
    // 11. Setting its world rotation to 0 under a parent at 90 needs a local -90, which reads back
    // as 270, and its position does not move.
    const char* script = R"(
scene First
expect /Probe Transform.position ~ [1, 2, 3]
expect /Probe Transform.localPosition [1, 2, 3]
expect /Probe Transform.localScale [1, 1, 1]
set /A Transform.position [10, 0, 0]
set /A Transform.rotation [0, 90, 0]
set /A/A1 Transform.localPosition [0, 0, 1]
expect /A/A1 Transform.position ~ [11, 0, 0]
expect /A/A1 Transform.rotation ~ [0, 90, 0]
expect /A/A1 Transform.localRotation ~ [0, 0, 0]
set /A/A1 Transform.rotation [0, 0, 0]
expect /A/A1 Transform.localRotation ~ [0, 270, 0]
expect /A/A1 Transform.position[0] ~ 11
)";
    ASSERT_EQ(Run(script), ScenarioRunner::passed) << runner.LastMessage();
    EXPECT_EQ(Run("expect /A/A1 Transform.position ~ [12.5, 0, 40]"), ScenarioRunner::failed);
    // Searching backwards from position 0 tests for a prefix. The last coordinate is left out,
    // since rounding in the rotation may keep it from being exactly 0.
    EXPECT_EQ(runner.LastMessage().rfind("t.scenario:1: expected Transform.position ~ [12.5, 0, 40], got [11, 0, ", 0),
              0u)
        << runner.LastMessage();
    EXPECT_EQ(Run("expect /A Transform.position ~ [\"x\", 0, 0]"), ScenarioRunner::badInput);
    EXPECT_EQ(Run("expect /A Transform.nope 1"), ScenarioRunner::badInput);
    EXPECT_EQ(runner.LastMessage(), "t.scenario:1: Transform has no field nope");
    EXPECT_EQ(Run("set /A Transform.position [1, 2]"), ScenarioRunner::badInput);
}
