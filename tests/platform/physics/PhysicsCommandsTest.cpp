/*
 * Checks the scenario commands enter, exit and teleport by running one-line scripts against a live
 * engine. The constructor lays out a trigger box, a weightless ball and a marker, and hangs a log
 * on the box and the ball. Each test then reads a command's effect from the logs, the box's
 * counters or the ball's transform, and a refusal from the runner's result and last message.
 */
#include "PhysicsFixture.h"

#include "engine/GameObject.h"
#include "scenario/ScenarioRunner.h"

namespace {
class PhysicsCommandsTest : public PhysicsFixture {
protected:
    PhysicsCommandsTest() {
        gate = StaticBox("Gate", {0, 0, 0}, {4, 4, 4}, true);
        ball = Ball("Ball", {0, 0, 20}, 0.5f, false);
        marker = Object("Marker", {5, 1, 7});
        marker->transform.SetEulerAngles({0, 90, 0});
        gateLog = Log(&gate->gameObject());
        ballLog = Log(&ball->gameObject());
    }
    // Hides the fixture's Run(seconds), so tests here advance time through engine.RunFrames. The
    // newline ends the single command line.
    int Run(const std::string& line) { return runner.RunText("t.scenario", line + "\n"); }

    BoxCollider* gate;
    RigidBody* ball;
    GameObject* marker;
    TriggerLog* gateLog;
    TriggerLog* ballLog;
    ScenarioRunner runner{engine};
};
}  // namespace

TEST_F(PhysicsCommandsTest, EnterAndExitTellBothSidesWithoutThePhysics) {
    ASSERT_EQ(Run("enter /Gate /Ball"), ScenarioRunner::passed);
    ASSERT_EQ(Run("exit /Gate /Ball"), ScenarioRunner::passed);
    EXPECT_EQ(gateLog->entries, (std::vector<std::string>{"enter /Ball", "exit /Ball"}));
    EXPECT_EQ(ballLog->entries, (std::vector<std::string>{"enter /Gate", "exit /Gate"}));
    EXPECT_EQ(gate->enterCount, 1);
    EXPECT_EQ(gate->exitCount, 1);
    // The gate reaches z = 2 and the ball's near side is at z = 19.5, so no real overlap can add
    // an entry.
    engine.RunFrames(10);  // the physics, far apart, adds nothing
    EXPECT_EQ(gateLog->entries.size(), 2u);
}

TEST_F(PhysicsCommandsTest, TeleportPlacesAtTheMarkerAndStopsTheBody) {
    ball->SetVelocity({0, 0, -3});
    engine.RunFrames(5);
    ASSERT_EQ(Run("teleport /Ball /Marker"), ScenarioRunner::passed);
    EXPECT_EQ(ball->velocity(), glm::vec3(0.0f));
    engine.RunFrames(5);
    EXPECT_NEAR(glm::distance(ball->transform().position(), glm::vec3(5, 1, 7)), 0.0f, 1e-4f);
    // The marker's 90° turn about y carries forward from +z to +x, so this shows that the rotation
    // is taken over too.
    EXPECT_NEAR(glm::dot(ball->transform().forward(), glm::vec3(1, 0, 0)), 1.0f, 1e-4f);
}

TEST_F(PhysicsCommandsTest, BadArgumentsAreRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {"enter /Gate", "usage: enter TRIGGER-PATH COLLIDER-PATH"},
        {"exit /Gate /Ball /Ball", "usage: exit TRIGGER-PATH COLLIDER-PATH"},
        {"enter /Nowhere /Ball", "no object at /Nowhere"},
        {"enter /Ball /Gate", "no trigger collider (isTrigger true) on /Ball"},
        {"enter /Gate /Marker", "no collider on /Marker"},
        {"teleport /Ball", "usage: teleport OBJECT-PATH MARKER-PATH"},
        {"teleport /Ball /Nowhere", "no object at /Nowhere"},
    };
    for (const auto& [line, message] : cases) {
        EXPECT_EQ(Run(line), ScenarioRunner::badInput) << line;
        EXPECT_NE(runner.LastMessage().find(message), std::string::npos) << line << ": " << runner.LastMessage();
    }
    // A refused command must leave no trace: no report was logged and the ball is still where it
    // was built.
    EXPECT_TRUE(gateLog->entries.empty());
    EXPECT_EQ(ball->transform().position(), glm::vec3(0, 0, 20));
}
