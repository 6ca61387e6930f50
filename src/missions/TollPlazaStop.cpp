/*
 * Runs the toll scene as four coroutines: SwitchControll brings the officer to the truck and opens
 * the first line, and the end of each line starts the next AssignWait step. The coroutines only
 * switch walking, standing and clearPath; Update reads these flags every frame to steer the
 * officer and turn the barrier. SwitchControll also fills anim and nav, which the later steps rely
 * on.
 */
#include "TollPlazaStop.h"

#include "RotateTowards.h"
#include "StopSequence.h"
#include "core/AllStuff.h"
#include "driving/DriverSelection.h"
#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/TypeTable.h"
#include "levels/Level_2.h"
#include "nav/NavAgent.h"
#include "render/Animator.h"

namespace {
const auto table = TypeTable<TollPlazaStop>("TollPlazaStop")
                       .Reading("timer", &TollPlazaStop::timer)
                       .Reading("timeSinceLastHit", &TollPlazaStop::timeSinceLastHit)
                       .Reading("animator", &TollPlazaStop::animator)
                       .Reading("anim", &TollPlazaStop::anim)
                       .Reading("nav", &TollPlazaStop::nav)
                       .Field("walking", &TollPlazaStop::walking)
                       .Field("standing", &TollPlazaStop::standing)
                       .Field("playOneTime", &TollPlazaStop::playOneTime)
                       .Field("clearPath", &TollPlazaStop::clearPath)
                       .Reading("dialogueIdex", &TollPlazaStop::dialogueIdex)
                       .Operation("CuttSceneIndex", &TollPlazaStop::CuttSceneIndex);

// The mission's scene content the per-frame rules read, without a word: the steps
// that switch a rule on report what it lacks, once.
GameObject* Level2Content(Engine& engine, Ref<GameObject> Level_2::*member) {
    Level_2* script = GameController::Instance(engine).Slot<Level_2>()->Get();
    // An absent script or an empty reference both give null, and the callers then skip their work
    // for that frame.
    return script ? (script->*member).Get() : nullptr;
}

void EnableAgent(const Sequence& s, bool on) {
    if (NavAgent* agent = s.Need(&TollPlazaStop::nav)) agent->SetEnabled(on);
}
}  // namespace

void TollPlazaStop::Update() {
    // The base adds up the arming time; without this call the override would leave timer standing
    // still.
    Stop::Update();
    WalkOfficer();
    TurnBarrier();
}

void TollPlazaStop::WalkOfficer() {
    NavAgent* agent = nav.Get();
    // The destination is set again on every frame a flag is up, so it follows a target that moves.
    // If both flags were up, walking would win.
    if (walking) {
        GameObject* post = Level2Content(engine(), &Level_2::policeManDestination);
        if (agent && post) agent->SetDestination(post->transform.position());
        DevLog::Info("Working");
    } else if (standing) {
        GameObject* home = Level2Content(engine(), &Level_2::policeMan_Pos);
        if (agent && home) agent->SetDestination(home->transform.position());
    }
}

void TollPlazaStop::TurnBarrier() {
    // clearPath is not lowered again; the turning ends when ScoreAndFinish deactivates this
    // object. From 0 degrees the arm needs 70 / 50 = 1.4 s of game time, against 4.7 s of real
    // time until then.
    GameObject* arm = clearPath ? Level2Content(engine(), &Level_2::barrierHandle) : nullptr;
    if (!arm) return;
    Transform& t = arm->transform;
    const glm::quat open = Transform::FromEuler(glm::vec3(barrierOpenAngle, 0.0f, 0.0f));
    t.SetLocalRotation(RotateTowards(t.localRotation(), open, barrierTurnSpeed * engine().clock.frameTime));
}

Routine TollPlazaStop::SwitchControll() {
    const StopSequence s(*this);
    s.Halt();
    s.Hide(&AllStuff::truck_Canvas);
    co_await WaitReal(1.2f);

    s.Fade(UIFader::FadeIn, 2.0f, 0.0f);
    s.Hide(&AllStuff::miniMap);
    s.Show(&AllStuff::policeMan);
    s.Place(&AllStuff::policeMan, &Level_2::policeMan_Pos);
    s.Show(&AllStuff::driverContainer);
    s.Place(&DriverSelection::activeDriver, &Level_2::driverPos);
    s.Show(&Level_2::level2_Cam);
    s.Place(&Level_2::level2_Cam, &Level_2::camPos1);
    GameObject* officer = s.Need(&AllStuff::policeMan);
    anim = s.ComponentOf<Animator>(officer);
    s.SetBool(&TollPlazaStop::anim, "IsWalking", true);
    nav = s.ComponentOf<NavAgent>(officer);
    EnableAgent(s, true);
    // Raised after nav has been taken and enabled, so WalkOfficer has an agent to steer from its
    // next run.
    walking = true;
    s.Need(&Level_2::policeManDestination);  // said once here, not every frame of the walk
    // The walk is timed, not checked for arrival: after 4.5 s the officer stops wherever he is.
    co_await WaitReal(4.5f);

    walking = false;
    s.SetBool(&TollPlazaStop::anim, "IsWalking", false);
    s.MusicVolume(0.1f);
    // walking is already false, so WalkOfficer sends no further destinations to the disabled
    // agent.
    EnableAgent(s, false);
    s.OpenDialogue(&Level_2::clip1, &Level_2::dialogue_1);
    dialogueIdex = 1;
}

Routine TollPlazaStop::AssignWait1() {
    const StopSequence s(*this);
    s.SetBool(&TollPlazaStop::anim, "Idle", true);
    co_await WaitReal(0.5f);

    s.Say(&Level_2::clip2, &Level_2::dialogue_2);
    co_await WaitReal(0.5f);

    // Kept in the field because AssignWait2 lowers the card through the same animator.
    animator = s.ComponentOf<Animator>(&DriverSelection::activeDriver);
    s.SetBool(&TollPlazaStop::animator, "ShowCard", true);
    dialogueIdex = 2;
}

Routine TollPlazaStop::AssignWait2() {
    const StopSequence s(*this);
    s.SetBool(&TollPlazaStop::animator, "ShowCard", false);
    s.SetBool(&TollPlazaStop::anim, "Idle", false);
    s.Say(&Level_2::clip3, &Level_2::dialogue_3);
    dialogueIdex = 3;
    // A co_await is also what makes this function a coroutine; without one it would be a plain
    // function that had to return a Routine itself.
    co_await NextFrame();
}

Routine TollPlazaStop::AssignWait3() {
    const StopSequence s(*this);
    s.Fade(UIFader::FadeIn, 1.5f, 0.5f);  // black at once after 0.5 s, then clearing
    co_await WaitReal(0.5f);

    s.SetBool(&TollPlazaStop::anim, "IsWalking", true);
    EnableAgent(s, true);
    standing = true;  // back to policeMan_Pos, which the officer was placed at
    clearPath = true;
    s.Need(&Level_2::barrierHandle);  // said once here, not every frame of the turn
    // The same three steps as DriveOn, but with the body released before the engine is toggled.
    s.Release();
    s.ToggleEngine();
    s.RestoreEngineSound();
    s.Show(&AllStuff::truck_Canvas, &AllStuff::miniMap);
    s.Hide(&DriverSelection::activeDriver, &Level_2::level2_Cam, &AllStuff::dialogue_Panel);
    s.Show(&Level_2::endPoint, &Level_2::arrow);
    co_await WaitReal(4.2f);

    standing = false;
    s.SetBool(&TollPlazaStop::anim, "IsWalking", false);
    GameObject* officer = s.Need(&AllStuff::policeMan);
    GameObject* post = s.Need(&Level_2::policeMan_Pos);
    // The agent was given only a position to reach, so the officer's final facing is copied from
    // his post.
    if (officer && post) officer->transform.SetRotation(post->transform.rotation());
    co_await WaitReal(0.5f);

    EnableAgent(s, false);
    s.MusicVolume(0.3f);
    s.ScoreAndFinish();
    dialogueIdex = 4;
}
