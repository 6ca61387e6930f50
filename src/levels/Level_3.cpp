#include "Level_3.h"

#include "core/GameController.h"
#include "engine/TypeTable.h"

namespace {
using L = Level_3;
const auto table = TypeTable<Level_3>("Level_3")
                       .Field("level_Time", &L::level_Time)
                       .Field("truck_Pos", &L::truck_Pos)
                       .Field("dropPoints", &L::dropPoints)
                       .Field("initialDialogue", &L::initialDialogue)
                       .Field("initialClip", &L::initialClip)
                       .Field("dialogue2", &L::dialogue2)
                       .Field("clip2", &L::clip2)
                       .Field("city", &L::city)
                       .Field("offRoad", &L::offRoad)
                       .Field("switchEnvironment", &L::switchEnvironment)
                       .Field("container_M", &L::container_M)
                       .Reading("original_M", &L::original_M)
                       .Field("levelNum", &L::levelNum)
                       .Reading("num", &L::num);
}  // namespace

void Level_3::Start() { GameController::Instance().ref_Level_3 = this; }
