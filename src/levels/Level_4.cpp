#include "Level_4.h"

#include "Level_Instruction.h"
#include "audio/AudioPlayer.h"
#include "core/GameController.h"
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

void Level_4::OnEnable() { Level_Instruction::typerHandler.Add(*this, [this] { CuttSceneIndex(); }); }

void Level_4::OnDisable() { Level_Instruction::typerHandler.Remove(*this); }

void Level_4::Start() { GameController::Instance().ref_Level_4 = this; }

void Level_4::CuttSceneIndex() {}

void Level_4::SkipScene() {}
