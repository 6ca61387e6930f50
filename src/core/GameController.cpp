#include "GameController.h"

#include "AllStuff.h"
#include "Constants.h"
#include "LevelManager.h"
#include "SoundController.h"
#include "menus/Daily_Reward.h"
#include "menus/MissionSelection.h"
#include "menus/TopBar.h"
#include "engine/GlobalObjects.h"
#include "engine/TypeTable.h"

namespace {
// Scenarios read the registry as @GameController. A reference field joins this table
// once its component type exists in the game.
const auto table = TypeTable<GameController>("GameController")
                       .Reading("ref_soundController", &GameController::ref_soundController)
                       .Reading("ref_Constants", &GameController::ref_Constants)
                       .Reading("ref_AllStuff", &GameController::ref_AllStuff)
                       .Reading("ref_LevelManager", &GameController::ref_LevelManager)
                       .Reading("ref_MissionSelection", &GameController::ref_MissionSelection)
                       .Reading("ref_TopBar", &GameController::ref_TopBar)
                       .Reading("ref_Daily_Reward", &GameController::ref_Daily_Reward)
                       .Field("levelNum", &GameController::levelNum)
                       .Field("ref_Screen_Index", &GameController::ref_Screen_Index);

// Reading @GameController makes the registry, exactly as the game's first read does.
const bool registered = [] {
    GlobalObjects::Register("GameController", [] {
        Component& registry = Singleton<GameController>::Instance();
        return GlobalObjects::Target{&registry, TypeInfo::Find("GameController")};
    });
    return true;
}();
}  // namespace
