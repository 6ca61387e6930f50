/*
 * Runs the drive scenario command on a bare engine and reads back the scripted input it leaves in
 * VehicleInput. An accepted command replaces throttle, steer and brake together, while a refused
 * one leaves the earlier values standing.
 */
#include "engine/Engine.h"
#include "scenario/ScenarioRunner.h"
#include "vehicle/VehicleInput.h"

#include <gtest/gtest.h>

namespace {
class DriveCommandTest : public ::testing::Test {
protected:
    int Run(const std::string& line) { return runner.RunText("t.scenario", line + "\n"); }
    DriveInput Scripted() { return engine.Service<VehicleInput>().scripted().value(); }
    // Declared before runner, which is built from it: members are initialised in declaration
    // order.
    Engine engine;
    ScenarioRunner runner{engine};
};
}  // namespace

TEST_F(DriveCommandTest, SetsTheScriptedInputInAnyOrderWithMissingOnesZero) {
    ASSERT_EQ(Run("drive throttle 0.5 steer -1 brake 0.25"), ScenarioRunner::passed);
    EXPECT_EQ(Scripted(), (DriveInput{0.5f, -1.0f, 0.25f}));
    ASSERT_EQ(Run("drive brake 1 throttle -0.3"), ScenarioRunner::passed);
    // Steer was -1 after the first command, so the zero here shows that nothing carries over.
    EXPECT_EQ(Scripted(), (DriveInput{-0.3f, 0.0f, 1.0f}));
    // Comparing addresses shows that the scripted input is the one in use, not merely one with
    // equal values.
    EXPECT_EQ(&engine.Service<VehicleInput>().current(), &engine.Service<VehicleInput>().scripted());
}

TEST_F(DriveCommandTest, BadArgumentsAreRefusedAndChangeNothing) {
    ASSERT_EQ(Run("drive throttle 1"), ScenarioRunner::passed);
    const std::pair<const char*, const char*> cases[] = {
        {"drive", "usage: drive throttle T steer S brake B"},
        {"drive throttle", "usage: drive"},
        {"drive throttle 1.5", "throttle 1.5 is outside -1..1"},
        {"drive brake -0.1", "brake -0.1 is outside 0..1"},
        {"drive steer left", "steer needs a number, got left"},
        {"drive speed 1", "unknown input speed"},
        {"drive throttle 0 throttle 1", "throttle given twice"},
        {"drive throttle 0 steer 2", "steer 2 is outside -1..1"},
    };
    for (const auto& [line, message] : cases) {
        EXPECT_EQ(Run(line), ScenarioRunner::badInput) << line;
        EXPECT_NE(runner.LastMessage().find(message), std::string::npos) << line << ": " << runner.LastMessage();
        // The rows starting with throttle 0 tell most: that part is valid, yet throttle stays 1,
        // so nothing is stored until the whole line is accepted.
        EXPECT_EQ(Scripted(), (DriveInput{1.0f, 0.0f, 0.0f})) << line;
    }
}
