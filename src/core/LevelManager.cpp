#include "LevelManager.h"

#include "GameController.h"
#include "Sequence.h"
#include "engine/Engine.h"
#include "engine/TypeTable.h"

namespace {
const auto table =
    TypeTable<LevelManager>("LevelManager")
        .Field("ref_Level", &LevelManager::ref_Level)
        .Reading("level_No", &LevelManager::level_No)
        .Property<bool>(
            "GameOver", [](const LevelManager& m) { return m.GameOver(); },
            [](LevelManager& m, bool v) { m.GameOver(v); })
        .Property<bool>(
            "GameWin", [](const LevelManager& m) { return m.GameWin(); }, [](LevelManager& m, bool v) { m.GameWin(v); })
        // First of all when the scene is created: the mission roots it
        // switches off must never wake.
        .Order(-100);
}

void LevelManager::Awake() {
    engine().clock.timeScale = 1.0f;  // a mission left while paused starts unpaused
    GameController& registry = GameController::Instance(engine());
    level_No = registry.levelNum;
    registry.ref_LevelManager = this;
    const Sequence s(*this);
    for (long i = 0; i < static_cast<long>(ref_Level.size()); ++i) {
        if (GameObject* root = s.Element(&LevelManager::ref_Level, i)) root->SetActive(i == level_No);
    }
}
