#include "LevelManager.h"

#include "GameController.h"
#include "SceneContent.h"
#include "engine/Engine.h"
#include "engine/TypeTable.h"

namespace {
const auto table = TypeTable<LevelManager>("LevelManager")
                       .Field("ref_Level", &LevelManager::ref_Level)
                       .Reading("level_No", &LevelManager::level_No)
                       .Property<bool>(
                           "GameOver", [](const LevelManager& m) { return m.GameOver(); },
                           [](LevelManager& m, bool v) { m.GameOver(v); })
                       .Property<bool>(
                           "GameWin", [](const LevelManager& m) { return m.GameWin(); },
                           [](LevelManager& m, bool v) { m.GameWin(v); })
                       // First of all when the scene is created: the mission roots it
                       // switches off must never wake.
                       .Order(-100);
}

void LevelManager::Awake() {
    Engine::Current().clock.timeScale = 1.0f;  // a mission left while paused starts unpaused
    GameController& registry = Singleton<GameController>::Instance();
    level_No = registry.levelNum;
    registry.ref_LevelManager = this;
    for (size_t i = 0; i < ref_Level.size(); ++i) {
        GameObject* root = ref_Level[i].Get();
        if (!root) {
            SceneContent::Missing("LevelManager", "ref_Level[" + std::to_string(i) + "]");
            continue;
        }
        root->SetActive(static_cast<int32_t>(i) == level_No);
    }
}
