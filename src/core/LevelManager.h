#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

#include <cstdint>
#include <vector>

// The gameplay scene's level bootstrap and the outcome of the running mission.
// When created (before every mission component; only the sound settings and AllStuff
// wake earlier): the time scale goes back to 1, `level_No` takes the registry's
// `levelNum`, it registers as `ref_LevelManager`, and only root `level_No` of
// `ref_Level` stays active.
// A `levelNum` outside the list leaves every root inactive.
class LevelManager : public Component {
public:
    int32_t level_No = 0;
    std::vector<Ref<GameObject>> ref_Level;  // root of every mission, in mission order

    bool GameOver() const { return gameOver; }
    void GameOver(bool value) { gameOver = value; }
    bool GameWin() const { return gameWin; }
    void GameWin(bool value) { gameWin = value; }

    void Awake() override;

private:
    bool gameOver = false;
    bool gameWin = false;
};
