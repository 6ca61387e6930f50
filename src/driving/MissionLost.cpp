/*
 * Ends a lost mission in two calls that the caller spaces apart: one covers the drive, the other
 * swaps in the failure screen as the picture returns. Both act through the caller's Sequence and
 * keep no state of their own.
 */
#include "MissionLost.h"

#include "ui/Text.h"

#include "GameScreen.h"
#include "PlayerSelection.h"
#include "audio/AudioPlayer.h"
#include "core/AllStuff.h"
#include "core/LevelManager.h"
#include "core/Sequence.h"
#include "core/SoundController.h"

namespace MissionLost {
namespace {

void PlayLoseMusic(const Sequence& s) {
    const AudioClipRef* clip = s.Value(&AllStuff::gameLoseClip);
    if (!clip) return;
    AudioPlayer* music = s.Need(&SoundController::ref_AudioSourceBG);
    if (!music) return;
    // The mission-failed music plays whatever the music setting says.
    music->loop = false;
    // Set before Play, so that the lose clip is what starts; with loop off it sounds once.
    music->clip = *clip;
    music->Play();
}

}  // namespace

void CoverDriving(const Sequence& s) {
    // One report, not one per object, when the whole AllStuff is missing.
    if (s.Need<AllStuff>()) s.Hide(&AllStuff::truck_Canvas, &AllStuff::miniMap);
    s.Fade(UIFader::FadeOut, 1.0f, 0.0f);
}

void ShowFailScreen(const Sequence& s, bool disablePlayerSelection, const std::string& reason) {
    s.Fade(UIFader::FadeIn, 2.0f, 0.0f);
    PlayLoseMusic(s);
    // A missing manager skips only the mission root and the outcome flags; the failure screen
    // still appears.
    LevelManager* levels = s.Need<LevelManager>();
    if (levels) s.Hide(&LevelManager::ref_Level, levels->level_No);
    if (PlayerSelection* player = s.Need<PlayerSelection>()) {
        if (disablePlayerSelection) player->SetEnabled(false);
        s.Hide(&PlayerSelection::activePlayer);
    }
    s.Show(&GameScreen::gameOverScreen);
    if (GameScreen* screen = s.Need<GameScreen>()) {
        // Read with Get, not Need, so a screen without a reason text is simply left without one.
        if (Text* text = screen->failReason.Get()) text->text = reason;
    }
    if (levels) {
        levels->GameOver(true);
        levels->GameWin(false);
    }
}

}  // namespace MissionLost
