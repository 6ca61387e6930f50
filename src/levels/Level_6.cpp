#include "Level_6.h"

#include "Level_Instruction.h"
#include "audio/AudioPlayer.h"
#include "core/GameController.h"
#include "engine/TypeTable.h"
#include "nav/NavAgent.h"
#include "render/Animator.h"

namespace {
using L = Level_6;
const auto table = TypeTable<Level_6>("Level_6")
                       .Field("levelTime", &L::levelTime)
                       .Field("level6_Cam", &L::level6_Cam)
                       .Field("level6_Cam_Pos", &L::level6_Cam_Pos)
                       .Field("policeMan_Pos", &L::policeMan_Pos)
                       .Field("policeMan_Pos2", &L::policeMan_Pos2)
                       .Field("policeMan_Pos3", &L::policeMan_Pos3)
                       .Field("driver_Pos", &L::driver_Pos)
                       .Field("driver_Pos2", &L::driver_Pos2)
                       .Field("driver_Pos3", &L::driver_Pos3)
                       .Field("truck_Pos", &L::truck_Pos)
                       .Field("employee_Pos", &L::employee_Pos)
                       .Field("employee_Pos2", &L::employee_Pos2)
                       .Field("policeCarPos1", &L::policeCarPos1)
                       .Field("policeCarPos2", &L::policeCarPos2)
                       .Field("originalTruck_Pos", &L::originalTruck_Pos)
                       .Field("lvl6_EndPoint2", &L::lvl6_EndPoint2)
                       .Field("clip1", &L::clip1)
                       .Field("clip2", &L::clip2)
                       .Field("clip3", &L::clip3)
                       .Field("clip4", &L::clip4)
                       .Field("clip5", &L::clip5)
                       .Field("dialogue1", &L::dialogue1)
                       .Field("dialogue2", &L::dialogue2)
                       .Field("dialogue3", &L::dialogue3)
                       .Field("dialogue4", &L::dialogue4)
                       .Field("dialogue5", &L::dialogue5)
                       .Field("clip", &L::clip)
                       .Field("dialogue", &L::dialogue)
                       .Reading("walk", &L::walk)
                       .Reading("adForce", &L::adForce)
                       .Reading("PoliceAnim", &L::PoliceAnim)
                       .Reading("animator", &L::animator)
                       .Reading("employee_Anim", &L::employee_Anim)
                       .Reading("policeCarAnim", &L::policeCarAnim)
                       .Reading("policeNav", &L::policeNav)
                       .Reading("employeeNav", &L::employeeNav)
                       .Reading("ac", &L::ac)
                       .Field("container_M", &L::container_M)
                       .Reading("original_M", &L::original_M)
                       .Reading("num", &L::num)
                       .Reading("dialogueIdex", &L::dialogueIdex)
                       .Reading("justOneTime", &L::justOneTime)
                       .Operation("CuttSceneIndex", &L::CuttSceneIndex)
                       .Operation("SkipScene", &L::SkipScene);
}  // namespace

void Level_6::OnEnable() { Level_Instruction::typerHandler.Add(*this, [this] { CuttSceneIndex(); }); }

void Level_6::OnDisable() { Level_Instruction::typerHandler.Remove(*this); }

void Level_6::Start() { GameController::Instance().ref_Level_6 = this; }

void Level_6::Update() {}

void Level_6::CuttSceneIndex() {}

void Level_6::SkipScene() {}
