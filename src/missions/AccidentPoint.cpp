/*
 * Plays a police stop at an accident as five routines: the truck is taken from the player, the
 * driver and the officer go through four dialogues, then control is given back and the stop
 * finishes. SwitchControll fetches animator and anim, which later routines use, and AssignWait2
 * moves on from the scene set up there, so the numbered order has to be kept. dialogueIdex goes
 * from 1 to 4 as the dialogues are started.
 */
#include "AccidentPoint.h"

#include "StopSequence.h"
#include "core/AllStuff.h"
#include "driving/DriverSelection.h"
#include "engine/TypeTable.h"
#include "levels/Level_5.h"
#include "render/Animator.h"

namespace {
const auto table = TypeTable<AccidentPoint>("AccidentPoint")
                       .Reading("timer", &AccidentPoint::timer)
                       .Reading("timeSinceLastHit", &AccidentPoint::timeSinceLastHit)
                       .Reading("animator", &AccidentPoint::animator)
                       .Reading("anim", &AccidentPoint::anim)
                       .Reading("carAnim", &AccidentPoint::carAnim)
                       .Reading("dialogueIdex", &AccidentPoint::dialogueIdex)
                       .Operation("CuttSceneIndex", &AccidentPoint::CuttSceneIndex);
}  // namespace

// The marker goes once the scene has started.
void AccidentPoint::Enter() {
    EnterLeavingMarker();
    StopSequence(*this).HideFirstChild();
}

Routine AccidentPoint::SwitchControll() {
    const StopSequence s(*this);
    s.ToggleEngine();
    s.Freeze();
    co_await Wait(1.2f);

    s.Fade(UIFader::FadeIn, 2.0f, 0.0f);
    s.Hide(&AllStuff::pause_Btn, &AllStuff::truck_Canvas, &AllStuff::truck_Cam);
    s.Show(&Level_5::lvl5_Cam);
    s.Place(&Level_5::lvl5_Cam, &Level_5::camPos1);
    s.Show(&AllStuff::driverContainer);
    s.Place(&DriverSelection::activeDriver, &Level_5::driver_Pos);
    // The Animator is stored in the field first, since SetBool reaches it through that field.
    animator = s.ComponentOf<Animator>(&DriverSelection::activeDriver);
    s.SetBool(&AccidentPoint::animator, "call", true);
    co_await WaitReal(3.0f);

    // -1 is the fallback passed for the driver number. AssignWait2 hides an element of mobiles by
    // the same number, so it must not change in between.
    s.Show(&AllStuff::mobiles, s.Read(&DriverSelection::driverNum, -1));
    s.Show(&AllStuff::policeCar);
    s.Place(&AllStuff::policeCar, &Level_5::policeCar_Pos);
    s.Show(&AllStuff::policeMan_Cam, &AllStuff::policeMan_Mobile, &AllStuff::policeMan);
    s.Place(&AllStuff::policeMan, &Level_5::policeMan_Pos);
    anim = s.ComponentOf<Animator>(&AllStuff::policeMan);
    s.SetBool(&AccidentPoint::anim, "call", true);
    s.MusicVolume(0.1f);
    s.OpenDialogue(&Level_5::clip1, &Level_5::dialogue1);
    dialogueIdex = 1;
}

Routine AccidentPoint::AssignWait1() {
    const StopSequence s(*this);
    s.SetBool(&AccidentPoint::anim, "call", false);
    s.SetBool(&AccidentPoint::animator, "call", false);
    s.Say(&Level_5::clip, &Level_5::dialogue);
    dialogueIdex = 2;
    // With no other co_await in the body, this one makes the function a coroutine.
    co_await NextFrame();
}

Routine AccidentPoint::AssignWait2() {
    const StopSequence s(*this);
    s.Place(&Level_5::lvl5_Cam, &Level_5::camPos2);
    s.Hide(&AllStuff::mobiles, s.Read(&DriverSelection::driverNum, -1));
    s.SetTrigger(&AccidentPoint::animator, "normal");
    s.Hide(&AllStuff::dialogue_Panel, &AllStuff::policeMan_Cam, &AllStuff::policeMan_Mobile);
    carAnim = s.ComponentOf<Animator>(&AllStuff::policeCar);
    if (Animator* arriving = s.Need(&AccidentPoint::carAnim)) arriving->SetEnabled(true);
    co_await WaitReal(5.0f);

    s.Fade(UIFader::FadeOut, 1.0f, 0.0f);
    // These 1.2 s of real time let the fade-out play before people, car and camera are moved to
    // their next places.
    co_await WaitReal(1.2f);

    s.Fade(UIFader::FadeIn, 2.0f, 0.0f);
    s.Hide(&Level_5::accidentMaterial);
    // The car's animation is turned off before the car is placed at policeCar_Pos2, so it cannot
    // go on moving the car from there.
    if (Animator* arriving = s.Need(&AccidentPoint::carAnim)) arriving->SetEnabled(false);
    s.Place(&DriverSelection::activeDriver, &Level_5::driverPos_2);
    s.Place(&AllStuff::policeMan, &Level_5::policeMan_Pos2);
    s.SetBool(&AccidentPoint::anim, "Normal", true);
    s.Place(&Level_5::lvl5_Cam, &Level_5::camPos3);
    s.Place(&AllStuff::policeCar, &Level_5::policeCar_Pos2);
    s.Show(&Level_5::ambulance);
    co_await Wait(0.1f);

    s.OpenDialogue(&Level_5::clip2, &Level_5::dialogue2);
    dialogueIdex = 3;
}

Routine AccidentPoint::AssignWait3() {
    const StopSequence s(*this);
    s.SetBool(&AccidentPoint::anim, "Idle", true);
    s.SetBool(&AccidentPoint::animator, "IsTalking", true);
    s.Say(&Level_5::clip3, &Level_5::dialogue3);
    dialogueIdex = 4;
    co_await NextFrame();
}

Routine AccidentPoint::AssignWait4() {
    const StopSequence s(*this);
    s.Fade(UIFader::FadeOut, 1.0f, 0.0f);
    co_await WaitReal(1.2f);

    s.Fade(UIFader::FadeIn, 2.0f, 0.0f);
    s.Hide(&AllStuff::policeMan, &AllStuff::dialogue_Panel, &AllStuff::driverContainer, &AllStuff::policeCar,
           &Level_5::ambulance);
    // Brings back the three objects that SwitchControll hid.
    s.Show(&AllStuff::pause_Btn, &AllStuff::truck_Canvas, &AllStuff::truck_Cam);
    s.Hide(&Level_5::lvl5_Cam);
    // ToggleEngine takes no target state, so this call must pair with the one in SwitchControll,
    // as Release does with Freeze.
    s.ToggleEngine();
    s.Release();
    s.Show(&Level_5::lvl5_EndPoint, 0);
    // SwitchControll lowered the music to 0.1 for the dialogues.
    s.MusicVolume(0.3f);
    s.ScoreAndFinish();
}
