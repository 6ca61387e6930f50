/*
 * Plays a phone call as a chain of short routines, then puts the player in the truck. Each typer
 * event enters CuttSceneIndex, which starts the step held in dialogueIdex; the step speaks a line
 * and advances the index, so that line's completion starts the next one. The last step and Skip
 * both end in HandOver. The flag handedOver closes the chain, and co holds the current step so
 * that a skip can stop it.
 */
#include "Level_4.h"

#include "LevelScript.h"
#include "Level_Instruction.h"
#include "audio/AudioPlayer.h"
#include "core/GameController.h"
#include "driving/DriverSelection.h"
#include "engine/TypeTable.h"
#include "render/Animator.h"

namespace {
using L = Level_4;
const auto table = TypeTable<Level_4>("Level_4")
                       .Field("levelTime", &L::levelTime)
                       .Field("dummyTruck_Pos", &L::dummyTruck_Pos)
                       .Field("dummyTruck_Pos1", &L::dummyTruck_Pos1)
                       .Field("dummyTruck_Pos2", &L::dummyTruck_Pos2)
                       .Field("dummyTruck_Pos3", &L::dummyTruck_Pos3)
                       .Field("truckPos", &L::truckPos)
                       .Field("driverPos", &L::driverPos)
                       .Field("employee_Pos", &L::employee_Pos)
                       .Field("lvl4CamPos", &L::lvl4CamPos)
                       .Field("camPos2", &L::camPos2)
                       .Field("lvl4Cam", &L::lvl4Cam)
                       .Reading("animator", &L::animator)
                       .Reading("anim", &L::anim)
                       .Field("clip1", &L::clip1)
                       .Field("clip2", &L::clip2)
                       .Field("clip3", &L::clip3)
                       .Field("dialogue1", &L::dialogue1)
                       .Field("dialogue2", &L::dialogue2)
                       .Field("dialogue3", &L::dialogue3)
                       .Field("endPoint", &L::endPoint)
                       .Reading("ac", &L::ac)
                       .Field("container_M", &L::container_M)
                       .Reading("original_M", &L::original_M)
                       .Reading("num", &L::num)
                       .Reading("dialogueIdex", &L::dialogueIdex)
                       .Operation("CuttSceneIndex", &L::CuttSceneIndex)
                       .Operation("SkipScene", &L::SkipScene);
}  // namespace

// The handler captures this, so the subscription lasts only while the component is enabled;
// OnDisable removes it by the same *this key.
void Level_4::OnEnable() {
    Level_Instruction::typerHandler(engine()).Add(*this, [this] { CuttSceneIndex(); });
}

void Level_4::OnDisable() { Level_Instruction::typerHandler(engine()).Remove(*this); }

void Level_4::Start() {
    const Sequence s(*this);
    GameController::Instance(engine()).ref_Level_4 = this;
    s.Fade(UIFader::FadeIn, 1.5f, 0.5f);
    LevelScript::ListenToSkip(*this);
    ac = LevelScript::LevelAudio(s);
    // Picked once for the whole call: the parked dummy truck and, in step 3, the player's truck
    // are painted with the same num. A skip picks again.
    num = s.Pick(&Level_4::container_M);
}

void Level_4::CuttSceneIndex() {
    // Once the player drives, a stray completion must not replay the call.
    if (handedOver) return;
    // The index is moved by the routines, not here. Steps 0 to 2 set it right after Say, with no
    // wait between, so a line that completes finds the following step.
    switch (dialogueIdex) {
        case 0:
            co = StartRoutine(StartLevel_4_Obj());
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

void Level_4::SkipScene() { StartRoutine(Skip()); }

// The driver by the parked dummy truck answers the employee's call.
Routine Level_4::StartLevel_4_Obj() {
    const Sequence s(*this);
    // Read once, so the dummy truck, its container and the phone all use the same index.
    const int32_t d = LevelScript::TruckIndex(engine());
    co_await Wait(0.1f);

    s.Hide(&AllStuff::truck_Cam, &AllStuff::miniMap);
    s.Show(&AllStuff::skipBtn, &Level_4::lvl4Cam);
    s.Place(&Level_4::lvl4Cam, &Level_4::lvl4CamPos);
    s.Show(&AllStuff::driverContainer);
    s.Place(&DriverSelection::activeDriver, &Level_4::driverPos);
    s.Show(&AllStuff::dummyTrucks, d);
    s.Place(s.Element(&AllStuff::dummyTrucks, d), &Level_4::dummyTruck_Pos);
    s.Show(&AllStuff::dummyTruckContainer, d);
    LevelScript::PaintContainer(s, s.Element(&AllStuff::dummyTruckContainer, d), *this);
    animator = s.ComponentOf<Animator>(&DriverSelection::activeDriver);
    s.SetBool(&Level_4::animator, "call", true);
    co_await WaitReal(1.5f);

    s.Show(&AllStuff::mobiles, d);
    co_await WaitReal(2.0f);

    s.Show(&AllStuff::employee);
    s.Place(&AllStuff::employee, &Level_4::employee_Pos);
    s.Show(&AllStuff::employHalmet, &AllStuff::employeeMobile);
    anim = s.ComponentOf<Animator>(&AllStuff::employee);
    s.SetBool(&Level_4::anim, "call", true);
    // Lowered for the spoken lines; both ways out of the call set 0.3 again.
    s.MusicVolume(0.1f);
    co_await WaitReal(0.5f);

    s.Show(&AllStuff::employCam, &AllStuff::dialogue_Panel);
    s.Say(&Level_4::clip1, &Level_4::dialogue1);
    dialogueIdex = 1;
}

Routine Level_4::AssignWait1() {
    const Sequence s(*this);
    s.SetBool(&Level_4::animator, "call", false);
    co_await Wait(0.5f);

    s.SetBool(&Level_4::anim, "call", false);
    s.Say(&Level_4::clip2, &Level_4::dialogue2);
    dialogueIdex = 2;
}

Routine Level_4::AssignWait2() {
    const Sequence s(*this);
    s.SetBool(&Level_4::animator, "call", true);
    co_await WaitReal(1.0f);

    s.SetBool(&Level_4::anim, "call", true);
    s.Say(&Level_4::clip3, &Level_4::dialogue3);
    dialogueIdex = 3;
}

// Step 3 speaks no line and leaves dialogueIdex at 3, so no later step exists to move to; the
// chain ends through the flag set in HandOver.
Routine Level_4::AssignWait3() {
    const Sequence s(*this);
    s.SetTrigger(&Level_4::anim, "back");
    s.SetBool(&Level_4::anim, "call", false);
    s.SetBool(&Level_4::animator, "call", false);
    s.Fade(UIFader::FadeIn, 1.5f, 0.5f);
    s.MusicVolume(0.3f);
    co_await Wait(0.5f);

    s.Hide(&AllStuff::skipBtn, &AllStuff::dialogue_Panel, &AllStuff::employee);
    s.Hide(&AllStuff::dummyTrucks, LevelScript::TruckIndex(engine()));
    s.Hide(&AllStuff::driverContainer);
    s.Show(&AllStuff::truck_Container);
    // Moved and painted first; HandOver shows the truck afterwards.
    s.Place(&PlayerSelection::activePlayer, &Level_4::truckPos);
    LevelScript::PaintContainer(s, s.TruckContainer(), *this);
    HandOver(s);
}

// Stops the call wherever it is; the truck is handed over under the fade, its tank
// painted afresh.
Routine Level_4::Skip() {
    const Sequence s(*this);
    // Set before anything is stopped, so a completion raised by stopping the line finds
    // CuttSceneIndex already closed.
    handedOver = true;
    // A step suspended in a wait would otherwise resume later and speak its line over the drive.
    // Skip's own routine is not kept in co, so it does not stop itself.
    StopRoutine(co);
    if (AudioPlayer* voice = s.Need(&Level_4::ac)) voice->Stop();
    LevelScript::StopLine(s);
    s.Hide(&AllStuff::skipBtn);
    s.Fade(UIFader::FadeOut, 1.0f, 0.0f);
    co_await WaitReal(1.2f);

    s.Fade(UIFader::FadeIn, 2.0f, 0.0f);
    s.MusicVolume(0.3f);
    s.Hide(&AllStuff::dialogue_Panel, &AllStuff::employee, &AllStuff::driverContainer);
    s.Hide(&AllStuff::dummyTrucks, LevelScript::TruckIndex(engine()));
    s.Show(&AllStuff::truck_Container);
    s.Place(&PlayerSelection::activePlayer, &Level_4::truckPos);
    num = s.Pick(&Level_4::container_M);
    LevelScript::PaintContainer(s, s.TruckContainer(), *this);
    HandOver(s);
}

// The rest of the hand-over, the same after the call and after a skip.
void Level_4::HandOver(const Sequence& s) {
    // Already true after a skip; after a call heard to the end, this is where it gets set.
    handedOver = true;
    Sequence::SetShown(s.TruckContainer(), true);
    s.Show(&PlayerSelection::activePlayer);
    s.Hide(&Level_4::lvl4Cam);
    // The countdown starts here, so time spent on the call or the skip costs the player nothing.
    LevelScript::StartTimer(s, levelTime);
    s.Show(&AllStuff::truckFeatures, &AllStuff::truck_Canvas, &AllStuff::truck_Cam, &AllStuff::miniMap);
    s.MapFollows(&PlayerSelection::activePlayer);
    s.Show(&AllStuff::pause_Btn, &Level_4::endPoint);
    // In the order of Level_3's Bonus: 12 s and 60 gold for speed, 180 s and 60 gold for crashes.
    s.BonusObjectives(12.0f, 60, 180.0f, 60);
}
