#include "Level_8.h"

#include "Level_Instruction.h"
#include "audio/AudioPlayer.h"
#include "core/GameController.h"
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

void Level_8::OnEnable() { Level_Instruction::typerHandler.Add(*this, [this] { CuttSceneIndex(); }); }

void Level_8::OnDisable() { Level_Instruction::typerHandler.Remove(*this); }

void Level_8::Start() { GameController::Instance().ref_level_8 = this; }

void Level_8::CuttSceneIndex() {}

void Level_8::SkipScene() {}
