/*
 * Opens the mission without a cutscene: Start registers the script and starts a single routine,
 * which puts the truck, its controls, the countdown and the checkpoint in place while the first
 * line is being said. The routine runs straight through on its own waits and does not listen for
 * the typer's events.
 */
#include "Level_2.h"

#include "LevelScript.h"
#include "core/GameController.h"
#include "engine/TypeTable.h"

namespace {
using L = Level_2;
const auto table = TypeTable<Level_2>("Level_2")
                       .Field("level_Time", &L::level_Time)
                       .Field("level2_Cam", &L::level2_Cam)
                       .Field("camPos1", &L::camPos1)
                       .Field("camPos2", &L::camPos2)
                       .Field("truck_Pos", &L::truck_Pos)
                       .Field("initialClip", &L::initialClip)
                       .Field("clip1", &L::clip1)
                       .Field("clip2", &L::clip2)
                       .Field("clip3", &L::clip3)
                       .Field("clip4", &L::clip4)
                       .Field("clip5", &L::clip5)
                       .Field("clip6", &L::clip6)
                       .Field("initialDialogue", &L::initialDialogue)
                       .Field("dialogue_1", &L::dialogue_1)
                       .Field("dialogue_2", &L::dialogue_2)
                       .Field("dialogue_3", &L::dialogue_3)
                       .Field("dialogue_4", &L::dialogue_4)
                       .Field("dialogue_5", &L::dialogue_5)
                       .Field("dialogue_6", &L::dialogue_6)
                       .Field("policeMan_Pos", &L::policeMan_Pos)
                       .Field("driverPos", &L::driverPos)
                       .Field("driverPos2", &L::driverPos2)
                       .Field("employeePos", &L::employeePos)
                       .Field("checkPost", &L::checkPost)
                       .Field("endPoint", &L::endPoint)
                       .Field("policeManDestination", &L::policeManDestination)
                       .Field("barrierHandle", &L::barrierHandle)
                       .Field("arrow", &L::arrow);
}  // namespace

void Level_2::Start() {
    const Sequence s(*this);
    s.Fade(UIFader::FadeIn, 1.5f, 0.0f);
    // Registered before the routine starts, so the script can be reached through the registry
    // during the whole opening.
    GameController::Instance(engine()).ref_level_2 = this;
    StartRoutine(StartLevel_2_Obj());
}

// The truck is the player's within a tenth of a second; the opening line runs on.
Routine Level_2::StartLevel_2_Obj() {
    const Sequence s(*this);
    co_await Wait(0.1f);

    // Hidden and shown again, so that a panel already up is switched on afresh for this line.
    s.Hide(&AllStuff::dialogue_Panel);
    s.Show(&AllStuff::dialogue_Panel);
    s.Say(&Level_2::initialClip, &Level_2::initialDialogue);
    // The truck is placed before it is shown, and both come before its camera and the map turn to
    // it, so it is not seen at its old position.
    LevelScript::ShowTruckAt(s, &Level_2::truck_Pos);
    s.Show(&AllStuff::truck_Cam, &AllStuff::truck_Canvas, &AllStuff::miniMap);
    s.MapFollows(&PlayerSelection::activePlayer);
    s.Show(&AllStuff::truckFeatures);
    LevelScript::StartTimer(s, level_Time);
    // The opening camera goes only after the truck's camera has been shown, which leaves no gap
    // between the two views.
    s.Hide(&Level_2::level2_Cam);
    s.Show(&Level_2::checkPost, &AllStuff::policeMan);
    s.Place(&AllStuff::policeMan, &Level_2::policeMan_Pos);
    // A fixed time, not the end of the line: the panel goes about 4.1 seconds after Start however
    // long the text is, and the pause button appears only then.
    co_await Wait(4.0f);

    s.Hide(&AllStuff::dialogue_Panel);
    s.Show(&AllStuff::pause_Btn);
    s.BonusObjectives(10.0f, 60, 180.0f, 60);
}
