/*
 * Makes the registry readable by name from scenarios and connects the map to it. All of this
 * happens during static initialization: the table names the references and the two plain numbers,
 * and two lambdas run once to install callbacks. No registry exists at that point; each callback
 * gets or creates the one belonging to the engine it is handed, so several engines can share these
 * hooks.
 */
#include "GameController.h"

#include "AllStuff.h"
#include "Constants.h"
#include "LevelManager.h"
#include "SoundController.h"
#include "engine/GlobalObjects.h"
#include "engine/TypeTable.h"
#include "minimap/MiniMap.h"

namespace {
// Scenarios read the registry as @GameController; a reference reads as its object's path.
const auto table = TypeTable<GameController>("GameController")
                       .Reference("ref_soundController", &GameController::ref_soundController)
                       .Reference("ref_Constants", &GameController::ref_Constants)
                       .Reference("ref_PlayerSelection", &GameController::ref_PlayerSelection)
                       .Reference("ref_AllStuff", &GameController::ref_AllStuff)
                       .Reference("ref_Timer", &GameController::ref_Timer)
                       .Reference("ref_Level_Instruction", &GameController::ref_Level_Instruction)
                       .Reference("ref_DriverSelection", &GameController::ref_DriverSelection)
                       .Reference("ref_MiniMap", &GameController::ref_MiniMap)
                       .Reference("ref_level1", &GameController::ref_level1)
                       .Reference("ref_level_2", &GameController::ref_level_2)
                       .Reference("ref_CamRotate", &GameController::ref_CamRotate)
                       .Reference("ref_LevelManager", &GameController::ref_LevelManager)
                       .Reference("ref_GameScreen", &GameController::ref_GameScreen)
                       .Reference("ref_Level_3", &GameController::ref_Level_3)
                       .Reference("ref_Level_4", &GameController::ref_Level_4)
                       .Reference("ref_Level_5", &GameController::ref_Level_5)
                       .Reference("ref_Level_6", &GameController::ref_Level_6)
                       .Reference("ref_level_8", &GameController::ref_level_8)
                       .Reference("ref_MissionSelection", &GameController::ref_MissionSelection)
                       .Reference("ref_TruckSelection", &GameController::ref_TruckSelection)
                       .Reference("ref_TopBar", &GameController::ref_TopBar)
                       .Reference("ref_Daily_Reward", &GameController::ref_Daily_Reward)
                       .Reference("ref_measureDistance", &GameController::ref_measureDistance)
                       .Reference("ref_UIFader", &GameController::ref_UIFader)
                       .Field("levelNum", &GameController::levelNum)
                       .Field("ref_Screen_Index", &GameController::ref_Screen_Index);

// Reading @GameController makes the registry, exactly as the game's first read does.
const bool registered = [] {
    // The callback is only stored here and runs on a read of the global, because no engine is
    // available yet during static initialization.
    GlobalObjects::Register("GameController", [](Engine& engine) {
        Component& registry = GameController::Instance(engine);
        // The type is looked up at read time, when the table above is sure to have been built. The
        // name must equal the one given to that table, or the lookup will not find it.
        return GlobalObjects::Target{&registry, TypeInfo::Find("GameController")};
    });
    // The value carries no meaning; initializing the constant is what makes the lambda run.
    return true;
}();

// The map registers itself when its object is created.
const bool miniMapRegisters = [] {
    // The hook lets the map code stay unaware of GameController. It is a plain assignment, so
    // another handler set later would replace this one, and ref_MiniMap would no longer be filled.
    MiniMap::onCreated = [](MiniMap& map) { GameController::Instance(map.engine()).ref_MiniMap = &map; };
    return true;
}();
}  // namespace
