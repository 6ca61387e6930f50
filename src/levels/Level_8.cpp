/*
 * Plays a mission's opening as a chain of routines: Start sets the stage and begins the phone
 * call, and after a typed line the typer's event brings control back to CuttSceneIndex, which
 * starts the step that `dialogueIdex` names. The last step and the skip both end in HandOver,
 * which swaps the people of the call for the playable truck. `co` holds the running step so that
 * the skip can stop it, and `justOneTime` closes the chain for either ending.
 */
#include "Level_8.h"

#include "LevelScript.h"
#include "Level_Instruction.h"
#include "audio/AudioPlayer.h"
#include "core/GameController.h"
#include "driving/DriverSelection.h"
#include "engine/TypeTable.h"
#include "render/Animator.h"

namespace {
using L = Level_8;
const auto table = TypeTable<Level_8>("Level_8")
                       .Field("levelTime", &L::levelTime)
                       .Field("dummyTruckPos", &L::dummyTruckPos)
                       .Field("dummyTruckPos2", &L::dummyTruckPos2)
                       .Field("truck_Pos", &L::truck_Pos)
                       .Field("cam_Pos1", &L::cam_Pos1)
                       .Field("lvl8_cam", &L::lvl8_cam)
                       .Field("driver_Pos", &L::driver_Pos)
                       .Field("employee_Pos", &L::employee_Pos)
                       .Field("employee_Pos2", &L::employee_Pos2)
                       .Reading("animator", &L::animator)
                       .Reading("employee_Anim", &L::employee_Anim)
                       .Field("clip1", &L::clip1)
                       .Field("clip2", &L::clip2)
                       .Field("dialogue1", &L::dialogue1)
                       .Field("dialogue2", &L::dialogue2)
                       .Field("city", &L::city)
                       .Field("offRoad", &L::offRoad)
                       .Field("oilContainer", &L::oilContainer)
                       .Field("destinations", &L::destinations)
                       .Field("clip", &L::clip)
                       .Field("dialogue", &L::dialogue)
                       .Reading("ac", &L::ac)
                       .Reading("dialogueIdex", &L::dialogueIdex)
                       .Reading("justOneTime", &L::justOneTime)
                       .Operation("CuttSceneIndex", &L::CuttSceneIndex)
                       .Operation("SkipScene", &L::SkipScene);
}  // namespace

// The subscription is keyed by the component, so OnDisable can remove it without keeping the
// handler. The typer also raises this event once at scene start; `dialogueIdex` is still 0 then,
// and CuttSceneIndex starts nothing.
void Level_8::OnEnable() {
    Level_Instruction::typerHandler(engine()).Add(*this, [this] { CuttSceneIndex(); });
}

void Level_8::OnDisable() { Level_Instruction::typerHandler(engine()).Remove(*this); }

void Level_8::Start() {
    const Sequence s(*this);
    s.Hide(&Level_8::city);
    s.Show(&Level_8::offRoad);
    GameController::Instance(engine()).ref_level_8 = this;
    s.Fade(UIFader::FadeIn, 1.5f, 0.0f);
    co = StartRoutine(StartLevel_8_Obj());
    ac = LevelScript::LevelAudio(s);
    LevelScript::ListenToSkip(*this);
    s.Show(&AllStuff::skipBtn);
}

void Level_8::CuttSceneIndex() {
    if (!justOneTime) return;
    // The index is moved on by the steps, not here: StartLevel_8_Obj sets 1 and AssignWait1 sets
    // 2, each naming the step that its own line's completion should start.
    switch (dialogueIdex) {
        case 1:
            co = StartRoutine(AssignWait1());
            break;
        case 2:
            co = StartRoutine(AssignWait2());
            break;
        default:
            break;
    }
}

// Not kept in `co`, which has to go on naming the intro step that Skip is about to stop.
void Level_8::SkipScene() { StartRoutine(Skip()); }

// The driver by the parked dummy truck takes the employee's call.
Routine Level_8::StartLevel_8_Obj() {
    const Sequence s(*this);
    // One index picks this truck's entry in mobiles, dummyTrucks and dummyTruckContainer; HandOver
    // asks for it again to clear up the same entries.
    const int32_t d = LevelScript::TruckIndex(engine());
    co_await Wait(0.1f);

    s.Hide(&AllStuff::truck_Cam);
    s.Show(&Level_8::lvl8_cam);
    s.Place(&Level_8::lvl8_cam, &Level_8::cam_Pos1);
    s.Show(&AllStuff::driverContainer);
    s.Place(&DriverSelection::activeDriver, &Level_8::driver_Pos);
    s.Show(&AllStuff::mobiles, d);
    // The driver is whichever one is active, so the animator is looked up at run time; the SetBool
    // after it goes through this field and needs it filled.
    animator = s.ComponentOf<Animator>(&DriverSelection::activeDriver);
    s.SetBool(&Level_8::animator, "call", true);
    s.Show(&AllStuff::dummyTrucks, d);
    s.Place(s.Element(&AllStuff::dummyTrucks, d), &Level_8::dummyTruckPos);
    s.Show(&AllStuff::dummyTruckContainer, d);
    s.Show(&AllStuff::employCam, &AllStuff::employee);
    s.Place(&AllStuff::employee, &Level_8::employee_Pos);
    s.Show(&AllStuff::employeeMobile);
    employee_Anim = s.ComponentOf<Animator>(&AllStuff::employee);
    co_await WaitReal(1.0f);

    s.SetBool(&Level_8::employee_Anim, "PhoneCall", true);
    s.MusicVolume(0.1f);
    co_await WaitReal(2.0f);

    s.Show(&AllStuff::dialogue_Panel);
    s.Say(&Level_8::clip1, &Level_8::dialogue1);
    // Setting the index after Say is early enough: the typer raises its event no sooner than its
    // one-second completion delay, even for an empty line without a clip.
    dialogueIdex = 1;
}

Routine Level_8::AssignWait1() {
    const Sequence s(*this);
    s.SetBool(&Level_8::employee_Anim, "call", true);
    s.Say(&Level_8::clip2, &Level_8::dialogue2);
    dialogueIdex = 2;
    co_return;
}

Routine Level_8::AssignWait2() {
    const Sequence s(*this);
    s.SetBool(&Level_8::employee_Anim, "call", false);
    s.SetBool(&Level_8::employee_Anim, "PhoneCall", false);
    s.Hide(&AllStuff::dialogue_Panel);
    s.Fade(UIFader::FadeOut, 1.0f, 0.0f);
    // The fade out gets 1.2 s before people, truck and cameras are swapped. No wait follows, so
    // the rest of the step runs in one go as the fade in begins.
    co_await WaitReal(1.2f);

    s.Fade(UIFader::FadeIn, 2.0f, 0.0f);
    s.Hide(&AllStuff::skipBtn, &AllStuff::employCam);
    HandOver(s);
    s.Hide(&Level_8::lvl8_cam);
    s.Show(&Level_8::destinations, 0);
    s.MusicVolume(0.3f);
    s.BonusObjectives(10.0f, 50, 240.0f, 90);
    // `dialogueIdex` stays at 2, so without this a later line's completion would start this step
    // again, with a second hand-over and a restarted timer.
    justOneTime = false;
}

// The running line is left to type on into the hidden panel: its voice is
// silenced with the level audio and its completion finds the intro over.
Routine Level_8::Skip() {
    const Sequence s(*this);
    // Cleared before the wait below, so that a line completing during the fade cannot start
    // AssignWait1 or AssignWait2 beside the skip.
    justOneTime = false;
    LevelScript::ClickSound(s);
    StopRoutine(co);
    if (AudioPlayer* voice = s.Need(&Level_8::ac)) voice->Stop();
    s.Hide(&AllStuff::skipBtn, &AllStuff::dialogue_Panel, &AllStuff::employCam);
    s.Fade(UIFader::FadeOut, 1.0f, 0.0f);
    co_await WaitReal(1.2f);

    s.Fade(UIFader::FadeIn, 2.0f, 0.0f);
    HandOver(s);
    s.MusicVolume(0.3f);
    s.Hide(&Level_8::lvl8_cam);
    s.Show(&Level_8::destinations, 0);
    // The same values as at the end of AssignWait2; changing one without the other would give
    // players who skip different bonus objectives.
    s.BonusObjectives(10.0f, 50, 240.0f, 90);
}

// The call's people and props leave; the player gets the truck with the oil container.
void Level_8::HandOver(const Sequence& s) {
    const int32_t d = LevelScript::TruckIndex(engine());
    s.Hide(&AllStuff::mobiles, d);
    s.Hide(&AllStuff::employeeMobile, &AllStuff::driverContainer, &DriverSelection::activeDriver);
    s.Show(&AllStuff::truck_Container);
    s.Place(&PlayerSelection::activePlayer, &Level_8::truck_Pos);
    s.Show(&PlayerSelection::activePlayer, &AllStuff::miniMap);
    s.MapFollows(&PlayerSelection::activePlayer);
    LevelScript::StartTimer(s, levelTime);
    s.Show(&AllStuff::truckFeatures, &AllStuff::pause_Btn, &AllStuff::truck_Canvas, &AllStuff::truck_Cam);
    // The dummy truck and the employee are moved rather than hidden: they stay in the scene at
    // their second places, and only the dummy truck's container goes.
    s.Place(s.Element(&AllStuff::dummyTrucks, d), &Level_8::dummyTruckPos2);
    s.Hide(&AllStuff::dummyTruckContainer, d);
    s.Place(&AllStuff::employee, &Level_8::employee_Pos2);
    s.Show(&Level_8::oilContainer, s.Read(&PlayerSelection::playerNum, -1));
    LevelScript::SetFuelBurnRate(s, 0.3f);
}
