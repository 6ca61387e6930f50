/*
 * Checks animator parameters, clip playback, the choice of main camera and mesh renderer fields
 * against one scene of characters. The fixture opens that scene afresh for each test, so changes
 * made by one test never reach the next. Tests work on the components directly or send scenario
 * text through a runner bound to the same engine, so a value set one way can be read back the
 * other way.
 */
#include "EngineFixture.h"
#include "render/AnimationPlayer.h"
#include "render/Animator.h"
#include "render/Camera.h"
#include "render/MeshRenderer.h"
#include "scenario/ScenarioRunner.h"

namespace {
class AnimatorTest : public EngineFixture {
protected:
    AnimatorTest() {
        Open("tests/fixtures/ui/characters.json");
        // The scene must be open before this lookup, since the animator belongs to the scene and
        // the fixture only points at it.
        driver = &Get<Animator>("/Driver");
    }
    int Run(const std::string& text) { return runner.RunText("anim.scenario", text); }
    ScenarioRunner runner{engine};
    Animator* driver = nullptr;
};
}  // namespace

TEST_F(AnimatorTest, DeclaredParametersStartAtTheirSceneValues) {
    EXPECT_TRUE(driver->GetBool("IsTalking"));
    EXPECT_FALSE(driver->GetBool("normal"));
    EXPECT_EQ(driver->GetInteger("Lane"), 0);
    EXPECT_FLOAT_EQ(driver->GetFloat("Speed"), 1.5f);
}

TEST_F(AnimatorTest, SettersChangeOnlyDeclaredParametersOfTheirKind) {
    driver->SetBool("IsTalking", false);
    driver->SetTrigger("normal");
    driver->SetInteger("Lane", 2);
    driver->SetFloat("Speed", 0.25f);
    EXPECT_FALSE(driver->GetBool("IsTalking"));
    EXPECT_TRUE(driver->GetBool("normal"));
    EXPECT_EQ(driver->GetInteger("Lane"), 2);
    EXPECT_FLOAT_EQ(driver->GetFloat("Speed"), 0.25f);
    driver->ResetTrigger("normal");
    EXPECT_FALSE(driver->GetBool("normal"));

    // The comparison below is against the whole log, so lines from loading the scene have to go
    // first.
    DevLog::ClearLines();
    driver->SetBool("IsWalking", true);  // not declared
    driver->SetBool("Lane", true);       // an int
    EXPECT_EQ(DevLog::Lines(),
              (std::vector<std::string>{"Animator /Driver: Animator.parameters has no parameter IsWalking",
                                        "Animator /Driver: parameter Lane is an int, not a bool"}));
    // Lane still holds the 2 set earlier: a write of the wrong kind is logged and dropped, not
    // converted to 1.
    EXPECT_EQ(driver->GetInteger("Lane"), 2);
}

TEST_F(AnimatorTest, PlayRecordsTheStatePlayedFromStart) {
    EXPECT_EQ(driver->playedState(), "");
    driver->Play("Idle");
    // Playing the state that is already playing still counts, so the count reaches 2 while the
    // name stays the same.
    driver->Play("Idle");
    EXPECT_EQ(driver->playedState(), "Idle");
    EXPECT_EQ(driver->playCount(), 2);
}

TEST_F(AnimatorTest, ScenariosReadAndSetParametersByName) {
    // Setting the trigger here also shows up in the later comparison of the whole parameter map,
    // which must list all four parameters with their current values.
    const char* script = R"(
expect /Driver Animator.param.IsTalking true
call /Driver Animator.SetTrigger "normal"
expect /Driver Animator.param.normal true
set /Driver Animator.param.Lane 3
expect /Driver Animator.param.Lane 3
expect /Driver Animator.param.Speed 1.5
expect /Driver Animator.param {"IsTalking": true, "normal": true, "Lane": 3, "Speed": 1.5}
expect /Driver Animator.parameters.normal "trigger"
call /Driver Animator.Play "Wave"
expect /Driver Animator.playedState "Wave"
set /Driver Animator.enabled false
expect /Driver Animator.enabled false
)";
    EXPECT_EQ(Run(script), ScenarioRunner::passed) << runner.LastMessage();
    EXPECT_EQ(Run("expect /Driver Animator.param.IsWalking true\n"), ScenarioRunner::badInput);
    EXPECT_EQ(runner.LastMessage(), "anim.scenario:1: Animator.param has no entry IsWalking");
    // A fraction is refused rather than rounded. This run continues on the state the script left,
    // so Lane must still be 3 afterwards.
    EXPECT_EQ(Run("set /Driver Animator.param.Lane 2.5\n"), ScenarioRunner::badInput);
    EXPECT_EQ(runner.LastMessage(), "anim.scenario:1: Animator.param.Lane: Lane: expected integer, got number 2.5");
    EXPECT_EQ(driver->GetInteger("Lane"), 3);
}

TEST_F(AnimatorTest, BadDeclarationRefusesTheScene) {
    std::string error;
    EXPECT_FALSE(engine.scenes.LoadSceneNow("tests/fixtures/ui/bad_parameter.json", &error));
    EXPECT_NE(error.find("/Driver: Animator.parameters: IsTalking: expected \"bool\", \"trigger\""), std::string::npos)
        << error;
}

TEST_F(AnimatorTest, AnimationTimeRunsOnGameTimeAndStopsAtTheEndUnlessLooping) {
    auto* arrow = engine.FindByPath("/Arrow")->GetComponent<AnimationPlayer>();
    auto* barrier = engine.FindByPath("/Barrier")->GetComponent<AnimationPlayer>();
    EXPECT_TRUE(arrow->isPlaying());
    EXPECT_FALSE(barrier->isPlaying());
    engine.RunFrames(1);  // Start phase; Update runs from here on
    arrow->time = 0.5f;   // an offset set at start, as a delay component does
    barrier->Play();
    // Sixty frames make one second: the barrier goes from 0 to 1.0, while the looping arrow goes
    // from 0.5 round to 0.5 again. The tolerance of 0.02 is just over one frame of 1/60 s.
    engine.RunFrames(60);
    EXPECT_NEAR(arrow->time, 0.5f, 0.02f);  // a whole loop later
    EXPECT_NEAR(barrier->time, 1.0f, 0.02f);
    engine.clock.timeScale = 0.0f;
    engine.RunFrames(60);
    EXPECT_NEAR(barrier->time, 1.0f, 0.02f);
    engine.clock.timeScale = 1.0f;
    // Ninety frames are 1.5 s, which would carry the barrier from 1.0 to 2.5. It is held at
    // exactly 2.0 and stops playing.
    engine.RunFrames(90);
    EXPECT_FLOAT_EQ(barrier->time, 2.0f);
    EXPECT_FALSE(barrier->isPlaying());
    // Switching the object off and on restarts the clip from 0, dropping the offset set above.
    arrow->gameObject().SetActive(false);
    arrow->gameObject().SetActive(true);
    EXPECT_FLOAT_EQ(arrow->time, 0.0f);
}

TEST_F(AnimatorTest, MainCameraIsTheTaggedOneElseTheDeepest) {
    EXPECT_EQ(&Camera::Main(engine)->gameObject(), engine.FindByPath("/TruckCam"));
    engine.FindByPath("/TruckCam")->SetActive(false);
    EXPECT_EQ(&Camera::Main(engine)->gameObject(), engine.FindByPath("/CutCam"));
    EXPECT_FLOAT_EQ(Camera::Main(engine)->fieldOfView, 40.0f);
    // Disabling just the component rules a camera out as surely as deactivating its object does.
    // With both cameras out, the result is null, so callers have to check it.
    engine.FindByPath("/CutCam")->GetComponent<Camera>()->SetEnabled(false);
    EXPECT_EQ(Camera::Main(engine), nullptr);
}

TEST_F(AnimatorTest, MeshRendererKeepsItsSceneState) {
    auto* mesh = engine.FindByPath("/Driver")->GetComponent<MeshRenderer>();
    EXPECT_EQ(mesh->mesh, "Capsule");
    EXPECT_EQ(mesh->size, glm::vec3(0.5f, 1.8f, 0.5f));
    ASSERT_EQ(mesh->materials.size(), 2u);
    EXPECT_EQ(mesh->materials[0].name, "Material/Skin");
    EXPECT_EQ(mesh->materials[1].name, "Material/Shirt");
    // Writing one element by index must leave its neighbour alone, so the whole list is read back.
    EXPECT_EQ(Run("set /Driver MeshRenderer.materials[1] \"Material/Vest\"\n"
                  "expect /Driver MeshRenderer.materials [\"Material/Skin\", \"Material/Vest\"]\n"),
              ScenarioRunner::passed)
        << runner.LastMessage();
}
