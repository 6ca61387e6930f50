#include "GameController.h"

#include "AllStuff.h"
#include "Constants.h"
#include "LevelManager.h"
#include "SoundController.h"
#include "engine/GlobalObjects.h"
#include "engine/TypeTable.h"
#include "minimap/MiniMap.h"

namespace {
// Scenarios read the registry as @GameController. A reference field joins this table
// once its component type exists in the game.
const auto table = TypeTable<GameController>("GameController")
                       .Reading("ref_soundController", &GameController::ref_soundController)
                       .Reading("ref_Constants", &GameController::ref_Constants)
                       .Reading("ref_AllStuff", &GameController::ref_AllStuff)
                       .Reading("ref_LevelManager", &GameController::ref_LevelManager)
                       .Reading("ref_MiniMap", &GameController::ref_MiniMap)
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

// The map registers itself when its object is created.
const bool miniMapRegisters = [] {
    MiniMap::onCreated = [](MiniMap& map) { Singleton<GameController>::Instance().ref_MiniMap = &map; };
    return true;
}();
}  // namespace
