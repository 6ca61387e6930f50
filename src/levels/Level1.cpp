#include "Level1.h"

#include "Level_Instruction.h"
#include "audio/AudioPlayer.h"
#include "core/GameController.h"
#include "core/UIFader.h"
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

void Level1::OnEnable() {
    Level_Instruction::typerHandler.Add(*this, [this] { CuttSceneIndex(); });
    ref_UIFader = GameController::Instance().ref_UIFader;
}

void Level1::OnDisable() { Level_Instruction::typerHandler.Remove(*this); }

void Level1::Start() { GameController::Instance().ref_level1 = this; }

void Level1::CuttSceneIndex() {}

void Level1::SkipScene() {}
