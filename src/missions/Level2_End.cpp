/*
 * Plays a payment scene in four coroutines joined by `dialogueIdex`. SwitchControll sets the
 * scene, walks the driver over and opens the first line; the end of that line starts AssignWait1,
 * whose line leads to AssignWait2, whose line leads to AssignWait3, which closes the mission. The
 * animators found in the first coroutine are shared with the later ones through members. Meanwhile
 * Update moves the driver for as long as `addForce` is set.
 */
#include "Level2_End.h"

#include "StopSequence.h"
#include "core/AllStuff.h"
#include "driving/DriverSelection.h"
#include "driving/PlayerSelection.h"
#include "engine/Engine.h"
#include "engine/TypeTable.h"
#include "levels/Level_2.h"
#include "physics/RigidBody.h"
#include "render/Animator.h"

namespace {
const auto table = TypeTable<Level2_End>("Level2_End")
                       .Field("isShowRatePanel", &Level2_End::isShowRatePanel)
                       .Field("playOneTime", &Level2_End::playOneTime)
                       .Field("addForce", &Level2_End::addForce)
                       .Reading("timer", &Level2_End::timer)
                       .Reading("timeSinceLastHit", &Level2_End::timeSinceLastHit)
                       .Reading("animator", &Level2_End::animator)
                       .Reading("anim", &Level2_End::anim)
                       .Reading("rb", &Level2_End::rb)
                       .Reading("availableMissions", &Level2_End::availableMissions)
                       .Reading("dialogueIdex", &Level2_End::dialogueIdex)
                       .Operation("CuttSceneIndex", &Level2_End::CuttSceneIndex);

// The walking driver, read without a word every frame: the step that sets him walking
// has said whether he is there.
GameObject* Driver(Engine& engine) {
    DriverSelection* drivers = GameController::Instance(engine).Slot<DriverSelection>()->Get();
    return drivers ? drivers->activeDriver.Get() : nullptr;
}
}  // namespace

void Level2_End::Update() {
    // This override replaces the base update, so the base has to be called by hand to keep its
    // per-frame work.
    Stop::Update();
    GameObject* driver = addForce ? Driver(engine()) : nullptr;
    if (driver) driver->transform.Translate(glm::vec3(walkSpeed * engine().clock.frameTime, 0.0f, 0.0f));
}

Routine Level2_End::SwitchControll() {
    const StopSequence s(*this);
    s.Hide(&AllStuff::miniMap, &AllStuff::truckFeatures);
    s.Halt();
    co_await WaitReal(1.2f);

    s.Fade(UIFader::FadeIn, 2.0f, 0.0f);
    s.Hide(&AllStuff::truck_Cam, &AllStuff::truck_Canvas);
    s.Show(&Level_2::level2_Cam);
    s.Place(&Level_2::level2_Cam, &Level_2::camPos2);
    s.Show(&AllStuff::driverContainer);
    s.Place(&DriverSelection::activeDriver, &Level_2::driverPos2);
    s.Show(&DriverSelection::activeDriver);
    s.StopCountdown();
    s.Show(&AllStuff::employee);
    s.Place(&AllStuff::employee, &Level_2::employeePos);
    co_await WaitReal(0.1f);

    // Stored in members because the AssignWait routines use them after this coroutine has ended.
    anim = s.ComponentOf<Animator>(&AllStuff::employee);
    GameObject* driver = s.Need(&DriverSelection::activeDriver);
    animator = s.ComponentOf<Animator>(driver);
    rb = s.ComponentOf<RigidBody>(driver);
    addForce = true;
    s.SetBool(&Level2_End::animator, "IsWalking", true);
    // This wait sets the length of the walk: 6.2 s at 0.5 units per second is about 3.1 units
    // while game time runs at real speed. Changing it moves the spot where the driver stops.
    co_await WaitReal(6.2f);

    s.MusicVolume(0.1f);
    addForce = false;
    s.SetBool(&Level2_End::animator, "IsWalking", false);
    s.OpenDialogue(&Level_2::clip4, &Level_2::dialogue_4);
    // Until this assignment the index is 0 and the handler ignores finished lines; from here the
    // end of the opened line starts lineEnds[0], AssignWait1.
    dialogueIdex = 1;
}

Routine Level2_End::AssignWait1() {
    const StopSequence s(*this);
    s.SetTrigger(&Level2_End::animator, "Idle");
    s.SetBool(&Level2_End::anim, "IsTalking", true);
    co_await WaitReal(0.5f);

    s.Say(&Level_2::clip5, &Level_2::dialogue_5);
    co_await WaitReal(2.7f);

    s.Show(&AllStuff::EmployeeDollar);
    s.SetBool(&Level2_End::anim, "GiveCash", true);
    co_await WaitReal(0.5f);

    s.SetBool(&Level2_End::animator, "Rest", false);
    co_await WaitReal(1.0f);

    s.SetBool(&Level2_End::animator, "Rest", true);
    s.Hide(&AllStuff::EmployeeDollar);
    // The notes handed over are hidden and the money object that belongs to the player's truck
    // number appears instead.
    s.Show(&AllStuff::dollar, s.Read(&PlayerSelection::playerNum, -1));
    s.SetBool(&Level2_End::anim, "GiveCash", false);
    // The index moves on only now, 2.7 + 0.5 + 1.0 = 4.2 s after the line began, so that line has
    // to last longer than this for its end to start AssignWait2. Keep that in mind when changing a
    // wait or the clip.
    dialogueIdex = 2;
}

Routine Level2_End::AssignWait2() {
    const StopSequence s(*this);
    co_await WaitReal(0.5f);

    s.SetBool(&Level2_End::anim, "IsTalking", false);
    co_await WaitReal(0.5f);

    s.SetBool(&Level2_End::animator, "IsTalking", true);
    s.Say(&Level_2::clip6, &Level_2::dialogue_6);
    // Points the end of this line at lineEnds[2], the closing routine.
    dialogueIdex = 3;
    co_await NextFrame();
}

Routine Level2_End::AssignWait3() {
    const StopSequence s(*this);
    s.Fade(UIFader::FadeOut, 1.0f, 0.0f);
    co_await WaitReal(1.2f);

    s.Fade(UIFader::FadeIn, 2.0f, 0.0f);
    s.UnlockNextMission(availableMissions);
    // Brings the music back up from the 0.1 it was lowered to before the first line.
    s.MusicVolume(0.3f);
    s.Hide(&AllStuff::dialogue_Panel);
    s.DeclareWin();
    s.ShowResultScreen(isShowRatePanel);
    s.Show(&AllStuff::extraCam);
    s.EndOnWin<Level_2>();
}
