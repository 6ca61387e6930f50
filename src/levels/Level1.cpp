/*
 * Plays the intro as a chain of routines: CuttSceneIndex starts the one `dialogueIdex` selects,
 * that routine says a line and sets the next index, and the typer's next event comes back to
 * CuttSceneIndex. The chain reaches HandOverToDriver either through AssignWait3 or, at a click of
 * the skip button, through Skip. `handedOver` closes the chain to later typer events, and `co`
 * keeps the latest step so that Skip can stop it. The animators found in the early steps are
 * reused by the later ones.
 */
#include "Level1.h"

#include "LevelScript.h"
#include "Level_Instruction.h"
#include "audio/AudioPlayer.h"
#include "core/GameController.h"
#include "core/UIFader.h"
#include "driving/CamRotate.h"
#include "driving/DriverSelection.h"
#include "engine/TypeTable.h"
#include "render/Animator.h"

namespace {
using L = Level1;
const auto table = TypeTable<Level1>("Level1")
                       .Field("levelTime", &L::levelTime)
                       .Field("employee_Pos", &L::employee_Pos)
                       .Field("player_Pos", &L::player_Pos)
                       .Field("cutScene_Cam", &L::cutScene_Cam)
                       .Field("camPos", &L::camPos)
                       .Field("camPos2", &L::camPos2)
                       .Field("driverStart_Pos", &L::driverStart_Pos)
                       .Field("truckStart_Pos", &L::truckStart_Pos)
                       .Field("containers", &L::containers)
                       .Field("waterEffect", &L::waterEffect)
                       .Field("clip_1", &L::clip_1)
                       .Field("clip_2", &L::clip_2)
                       .Field("clip_3", &L::clip_3)
                       .Field("dialogue_1", &L::dialogue_1)
                       .Field("dialogue_2", &L::dialogue_2)
                       .Field("dialogue_3", &L::dialogue_3)
                       .Field("startPoint", &L::startPoint)
                       .Field("endPoint", &L::endPoint)
                       .Field("reverseTruckPos", &L::reverseTruckPos)
                       .Field("camPos3", &L::camPos3)
                       .Field("Cam_Rot_Pos", &L::Cam_Rot_Pos)
                       .Field("Cam_Rot_Pos2", &L::Cam_Rot_Pos2)
                       .Reading("animator", &L::animator)
                       .Reading("anim", &L::anim)
                       .Reading("activeDummyTruck", &L::activeDummyTruck)
                       .Reading("dummySelectedTruck", &L::dummySelectedTruck)
                       .Reading("dummySelectedArrow", &L::dummySelectedArrow)
                       .Reading("ac", &L::ac)
                       .Reading("ref_UIFader", &L::ref_UIFader)
                       .Reading("dialogueIdex", &L::dialogueIdex)
                       .Operation("CuttSceneIndex", &L::CuttSceneIndex)
                       .Operation("SkipScene", &L::SkipScene);
}  // namespace

// The listener captures `this`, so OnDisable has to remove it before the script goes away.
void Level1::OnEnable() {
    Level_Instruction::typerHandler(engine()).Add(*this, [this] { CuttSceneIndex(); });
    ref_UIFader = GameController::Instance(engine()).ref_UIFader;
}

void Level1::OnDisable() { Level_Instruction::typerHandler(engine()).Remove(*this); }

void Level1::Start() {
    const Sequence s(*this);
    GameController::Instance(engine()).ref_level1 = this;
    ac = LevelScript::LevelAudio(s);
    LevelScript::ListenToSkip(*this);
    // The driving view and controls stay out of the intro. HandOverToDriver brings back the
    // joystick and the map, while the truck's own parts stay hidden because the player walks
    // first.
    s.Hide(&AllStuff::miniMap, &AllStuff::truck_Canvas, &AllStuff::truck_Cam, &AllStuff::joyStick,
           &AllStuff::truckFeatures, &AllStuff::truck_Container);
}

void Level1::CuttSceneIndex() {
    // Once the player has the driver, a stray completion must not replay the intro.
    if (handedOver) return;
    // The index is changed by the routines and not here, so a step that waits before speaking,
    // such as Control_Anim, moves it on only once its line has been given to the typer.
    switch (dialogueIdex) {
        case 0:
            co = StartRoutine(Control_Anim());
            break;
        case 1:
            co = StartRoutine(AssignWait1());
            break;
        case 2:
            co = StartRoutine(AssignWait2());
            break;
        case 3:
            co = StartRoutine(AssignWait3());
            break;
        default:
            break;
    }
}

// The handle is not kept in `co`: Skip stops whatever `co` holds, which must be the intro step and
// not Skip itself.
void Level1::SkipScene() { StartRoutine(Skip()); }

// The dialogue shot: the employee and the driver face each other, the camera drifts.
Routine Level1::Control_Anim() {
    const Sequence s(*this);
    if (UIFader* fader = s.Need(&Level1::ref_UIFader)) fader->Fade(UIFader::FadeIn, 1.5f, 0.0f);
    s.Show(&AllStuff::driverContainer, &AllStuff::employee);
    s.Place(&AllStuff::employee, &Level1::employee_Pos);
    s.Place(&DriverSelection::activeDriver, &Level1::player_Pos);
    s.Hide(&AllStuff::thirdPerson_Cam);
    // Looked up once the driver is in the shot and kept, since the later steps and Skip switch the
    // same animator's talking flag.
    animator = s.ComponentOf<Animator>(&DriverSelection::activeDriver);
    s.SetBool(&Level1::animator, "IsTalking", true);
    s.Show(&Level1::cutScene_Cam);
    s.Place(&Level1::cutScene_Cam, &Level1::camPos);
    co_await WaitReal(0.2f);

    LevelScript::SetCamRotate(s, s.Need(&Level1::cutScene_Cam), true);
    if (CamRotate* drift = s.Need<CamRotate>()) {
        if (GameObject* lookAt = s.Need(&Level1::Cam_Rot_Pos)) drift->target = lookAt;
    }
    s.Show(&AllStuff::skipBtn);
    s.MusicVolume(0.1f);
    co_await WaitReal(0.5f);

    s.Show(&AllStuff::dialogue_Panel);
    s.Say(&Level1::clip_1, &Level1::dialogue_1);
    // From here the next typer event runs AssignWait1.
    dialogueIdex = 1;
}

// The employee answers: the driver's talking flag goes off and the employee's goes on, so one of
// the two talks at a time. Nothing is awaited; the `co_return` makes this a routine like the
// others, so that CuttSceneIndex can start it in the same way.
Routine Level1::AssignWait1() {
    const Sequence s(*this);
    s.SetBool(&Level1::animator, "IsTalking", false);
    anim = s.ComponentOf<Animator>(&AllStuff::employee);
    s.SetBool(&Level1::anim, "IsTalking", true);
    s.Say(&Level1::clip_2, &Level1::dialogue_2);
    dialogueIdex = 2;
    co_return;
}

// The turn goes back to the driver, using the employee's animator that AssignWait1 stored in
// `anim`.
Routine Level1::AssignWait2() {
    const Sequence s(*this);
    s.SetBool(&Level1::animator, "IsTalking", true);
    s.SetBool(&Level1::anim, "IsTalking", false);
    s.Say(&Level1::clip_3, &Level1::dialogue_3);
    dialogueIdex = 3;
    co_return;
}

// The loading shot under two dips to black, then the player walks the driver.
Routine Level1::AssignWait3() {
    const Sequence s(*this);
    s.SetBool(&Level1::animator, "IsTalking", false);
    s.Fade(UIFader::FadeIn, 2.0f, 1.0f);
    co_await WaitReal(1.0f);

    // The set is changed one second after the fade is started, not at once. With the 4.5 seconds
    // of the loading shot and one more second after the next fade, the hand-over comes 6.5 seconds
    // after this step begins.
    s.Hide(&AllStuff::employee, &AllStuff::dialogue_Panel);
    // The drift is switched off before the camera is moved to the loading shot, so that it does
    // not go on moving the camera from there.
    LevelScript::SetCamRotate(s, s.Need(&Level1::cutScene_Cam), false);
    s.Place(&Level1::cutScene_Cam, &Level1::camPos2);
    s.Show(&Level1::containers, LevelScript::TruckIndex(engine()));
    s.Show(&Level1::waterEffect);
    co_await WaitReal(4.5f);

    s.Fade(UIFader::FadeIn, 2.0f, 1.0f);
    co_await WaitReal(1.0f);

    s.Hide(&AllStuff::skipBtn, &Level1::waterEffect, &Level1::cutScene_Cam);
    HandOverToDriver(s);
}

Routine Level1::Skip() {
    const Sequence s(*this);
    // Set before anything else, so that a typer event during the stop or the 1.2 second wait
    // cannot start another step.
    handedOver = true;
    LevelScript::ClickSound(s);
    // A step left waiting would resume later and undo the skip; Control_Anim, for one, would show
    // the dialogue panel again.
    StopRoutine(co);
    LevelScript::StopLine(s);
    if (AudioPlayer* voice = s.Need(&Level1::ac)) voice->Stop();
    s.Hide(&AllStuff::skipBtn, &AllStuff::dialogue_Panel);
    s.Fade(UIFader::FadeOut, 1.0f, 0.0f);
    co_await WaitReal(1.2f);

    s.Fade(UIFader::FadeIn, 2.0f, 0.0f);
    s.SetBool(&Level1::animator, "IsTalking", false);
    // The skip may come in the dialogue or in the loading shot, so the things of both are hidden.
    s.Hide(&AllStuff::employee, &Level1::waterEffect, &Level1::cutScene_Cam);
    HandOverToDriver(s);
}

// The driver stands at the start with the selected truck's dummy waiting; the
// start-point trigger takes it from there.
void Level1::HandOverToDriver(const Sequence& s) {
    // Skip has set this already; here it covers the way through AssignWait3.
    handedOver = true;
    s.Show(&AllStuff::pause_Btn, &AllStuff::joyStick, &AllStuff::thirdPerson_Cam);
    s.Place(&DriverSelection::activeDriver, &Level1::driverStart_Pos);
    s.Show(&AllStuff::miniMap);
    s.MapFollows(&DriverSelection::activeDriver);
    // Read once and used for both lists, so that the arrow belongs to the truck being shown.
    activeDummyTruck = LevelScript::TruckIndex(engine());
    dummySelectedTruck = s.Element(&AllStuff::dummyTrucks, activeDummyTruck);
    dummySelectedArrow = s.Element(&AllStuff::arrows, activeDummyTruck);
    Sequence::SetShown(dummySelectedTruck.Get(), true);
    Sequence::SetShown(dummySelectedArrow.Get(), true);
    Sequence::PlaceAt(dummySelectedTruck.Get(), s.Need(&Level1::truckStart_Pos));
    s.Show(&Level1::startPoint);
    // Control_Anim lowered the music to 0.1 for the voices; both ways out of the intro raise it
    // here.
    s.MusicVolume(0.3f);
}
