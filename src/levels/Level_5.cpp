/*
 * Starts a mission without an intro: Start registers the instance and begins one routine, which
 * after a short wait does the whole hand-over in one go. The truck is placed and painted, then
 * shown with its camera and map, and the countdown and bonuses follow. No line is spoken here; the
 * clips and dialogues are only bound as fields.
 */
#include "Level_5.h"

#include "LevelScript.h"
#include "core/GameController.h"
#include "engine/TypeTable.h"

namespace {
using L = Level_5;
const auto table = TypeTable<Level_5>("Level_5")
                       .Field("level_Time", &L::level_Time)
                       .Field("truck_Pos", &L::truck_Pos)
                       .Field("lvl5_Cam", &L::lvl5_Cam)
                       .Field("camPos1", &L::camPos1)
                       .Field("camPos2", &L::camPos2)
                       .Field("camPos3", &L::camPos3)
                       .Field("policeMan_Pos2", &L::policeMan_Pos2)
                       .Field("driverPos_2", &L::driverPos_2)
                       .Field("accidentPoint", &L::accidentPoint)
                       .Field("driver_Pos", &L::driver_Pos)
                       .Field("policeCar_Pos", &L::policeCar_Pos)
                       .Field("policeCar_Pos2", &L::policeCar_Pos2)
                       .Field("policeMan_Pos", &L::policeMan_Pos)
                       .Field("accidentMaterial", &L::accidentMaterial)
                       .Field("ambulance", &L::ambulance)
                       .Field("lvl5_EndPoint", &L::lvl5_EndPoint)
                       .Field("clip1", &L::clip1)
                       .Field("clip", &L::clip)
                       .Field("clip2", &L::clip2)
                       .Field("clip3", &L::clip3)
                       .Field("dialogue1", &L::dialogue1)
                       .Field("dialogue", &L::dialogue)
                       .Field("dialogue2", &L::dialogue2)
                       .Field("dialogue3", &L::dialogue3)
                       .Field("clips", &L::clips)
                       .Field("dialogues", &L::dialogues)
                       .Field("container_M", &L::container_M)
                       .Reading("original_M", &L::original_M)
                       .Reading("num", &L::num);
}  // namespace

void Level_5::Start() {
    const Sequence s(*this);
    GameController::Instance(engine()).ref_Level_5 = this;
    s.Fade(UIFader::FadeIn, 1.5f, 0.0f);
    StartRoutine(StartLevel_5_Obj());
}

// A plain start: a tenth of a second in, the truck is the player's.
Routine Level_5::StartLevel_5_Obj() {
    const Sequence s(*this);
    co_await Wait(0.1f);

    s.Show(&AllStuff::truck_Container);
    s.Place(&PlayerSelection::activePlayer, &Level_5::truck_Pos);
    // The plain pointer is used only up to SetShown, with no wait in between; after a wait it
    // would have to be fetched again.
    GameObject* container = s.TruckContainer();
    // num keeps the choice and is set before *this reaches PaintContainer.
    num = s.Pick(&Level_5::container_M);
    LevelScript::PaintContainer(s, container, *this);
    // Shown only once painted, and the player object only after that.
    Sequence::SetShown(container, true);
    s.Show(&PlayerSelection::activePlayer);
    s.Show(&AllStuff::truck_Cam, &AllStuff::truck_Canvas, &AllStuff::miniMap);
    s.MapFollows(&PlayerSelection::activePlayer);
    LevelScript::SetFuelBurnRate(s, 0.3f);
    s.Show(&Level_5::accidentPoint, &AllStuff::pause_Btn, &AllStuff::truckFeatures);
    // Counts from the hand-over, about 0.1 s of game time after Start.
    LevelScript::StartTimer(s, level_Time);
    s.Hide(&Level_5::lvl5_Cam);
    // 12 s for 60 gold and 300 s for 90, speed first and crashes second as in Level_3's table.
    s.BonusObjectives(12.0f, 60, 300.0f, 90);
}
