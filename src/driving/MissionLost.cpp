#include "MissionLost.h"

#include "GameScreen.h"
#include "PlayerSelection.h"
#include "SetShown.h"
#include "audio/AudioPlayer.h"
#include "core/AllStuff.h"
#include "core/GameController.h"
#include "core/LevelManager.h"
#include "core/SoundController.h"
#include "core/UIFader.h"

namespace MissionLost {
namespace {

void FadeTo(UIFader::FADE direction, float seconds) {
    if (UIFader* fader = SceneContent::Require(GameController::Instance().ref_UIFader, "GameController", "ref_UIFader")) {
        fader->Fade(direction, seconds, 0.0f);
    }
}

void PlayLoseMusic(const AllStuff* stuff) {
    if (!stuff) {
        SceneContent::Missing("GameController", "ref_AllStuff");
        return;
    }
    SoundController* sound =
        SceneContent::Require(GameController::Instance().ref_soundController, "GameController", "ref_soundController");
    AudioPlayer* music = sound ? SceneContent::Require(sound->ref_AudioSourceBG, "SoundController", "ref_AudioSourceBG")
                               : nullptr;
    if (!music) return;
    // The mission-failed music plays whatever the music setting says.
    music->loop = false;
    music->clip = stuff->gameLoseClip;
    music->Play();
}

void HideRunningMission(const LevelManager& levels) {
    if (const Ref<GameObject>* root = SceneContent::Element(levels.ref_Level, levels.level_No, "LevelManager", "ref_Level")) {
        SetShown(*root, false, "LevelManager", "ref_Level[level_No]");
    }
}

}  // namespace

void CoverDriving() {
    if (AllStuff* stuff = SceneContent::Require(GameController::Instance().ref_AllStuff, "GameController", "ref_AllStuff")) {
        SetShown(stuff->truck_Canvas, false, "AllStuff", "truck_Canvas");
        SetShown(stuff->miniMap, false, "AllStuff", "miniMap");
    }
    FadeTo(UIFader::FadeOut, 1.0f);
}

void ShowFailScreen(bool disablePlayerSelection) {
    GameController& registry = GameController::Instance();
    FadeTo(UIFader::FadeIn, 2.0f);
    PlayLoseMusic(registry.ref_AllStuff.Get());

    LevelManager* levels = SceneContent::Require(registry.ref_LevelManager, "GameController", "ref_LevelManager");
    if (levels) HideRunningMission(*levels);

    if (PlayerSelection* player = SceneContent::Require(registry.ref_PlayerSelection, "GameController", "ref_PlayerSelection")) {
        if (disablePlayerSelection) player->SetEnabled(false);
        SetShown(player->activePlayer, false, "PlayerSelection", "activePlayer");
    }
    if (GameScreen* screens = SceneContent::Require(registry.ref_GameScreen, "GameController", "ref_GameScreen")) {
        SetShown(screens->gameOverScreen, true, "GameScreen", "gameOverScreen");
    }
    if (levels) {
        levels->GameOver(true);
        levels->GameWin(false);
    }
}

}  // namespace MissionLost
