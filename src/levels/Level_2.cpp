#include "Level_2.h"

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

void Level_2::Start() { GameController::Instance().ref_level_2 = this; }
