/*
 * Implements the steps that stop scenes are built from. Each step looks up what it acts on when it
 * is called, and the effects land on the truck, the readout, the stored progress and the shared
 * registry. A finish combines them in a fixed order that ends with the stop deactivating itself.
 */
#include "StopSequence.h"

#include "MeasureDistance.h"
#include "audio/AudioPlayer.h"
#include "core/AllStuff.h"
#include "core/LevelManager.h"
#include "core/SoundController.h"
#include "core/StoreKeys.h"
#include "driving/PlayerSelection.h"
#include "driving/Timer.h"
#include "engine/DevLog.h"
#include "minimap/MiniMap.h"
#include "store/PlayerPrefs.h"
#include "ui/Text.h"
#include "vehicle/VehicleController.h"

#include <algorithm>

namespace {
constexpr float boostedTopSpeedKmh = 100.0f;
constexpr float boostedDriveTorque = 50000.0f;
}  // namespace

void StopSequence::Halt() const {
    // The same ToggleEngine call turns the engine off here and on in DriveOn, so the two work only
    // in alternation.
    ToggleEngine();
    Freeze();
    Mute();
}

void StopSequence::DriveOn() const {
    ToggleEngine();
    Release();
    RestoreEngineSound();
}

void StopSequence::ShowDialoguePanel() const { Show(&AllStuff::dialogue_Panel); }

void StopSequence::HideDrivingView() const {
    Hide(&AllStuff::truck_Canvas, &PlayerSelection::activePlayer, &AllStuff::truck_Container, &AllStuff::truck_Cam);
    Show(&AllStuff::extraCam);
}

void StopSequence::PointReadoutAt() const {
    GameObject& stop = Owner().gameObject();
    if (MeasureDistance* readout = Need<MeasureDistance>()) readout->StartMeasureDistance(&stop);
    // The map draws the way to the same target; a level without a map is fine.
    if (MiniMap* map = GameController::Instance(engine()).ref_MiniMap.Get()) map->routeTarget = &stop;
}

void StopSequence::ResetReadout() const {
    MeasureDistance* readout = Need<MeasureDistance>();
    if (!readout) return;
    if (Text* text = Need(&MeasureDistance::distance_txt)) text->text = "0";
    // Cleared even when the text is missing, so that measuring ends in either case.
    readout->measureDistance = false;
}

void StopSequence::HideFirstChild() const {
    if (GameObject* marker = Child(0)) marker->SetActive(false);
}

void StopSequence::Finish() const { Owner().gameObject().SetActive(false); }

void StopSequence::Boost() const {
    GameObject* truck = Need(&PlayerSelection::activePlayer);
    if (!truck) return;
    auto* controller = Need(truck->GetComponent<VehicleController>());
    if (!controller) return;
    controller->topSpeedKmh = boostedTopSpeedKmh;
    controller->driveTorque = boostedDriveTorque;
}

void StopSequence::Score() const {
    // The sum is formed in 64 bits, so a tally near the 32-bit limit cannot overflow before it
    // reaches Held.
    if (PlayerSelection* selection = Need<PlayerSelection>())
        selection->completedTask = PlayerPrefs::Held(int64_t{selection->completedTask} + taskPoints);
}

// Call this once per win: it advances levelNum along with the store, so a second call would find
// them equal again and unlock one more mission.
void StopSequence::UnlockNextMission(int32_t& availableMissions) const {
    GameController& registry = GameController::Instance(engine());
    PlayerPrefs::Group unlock(engine());  // read and written as one
    const int32_t unlocked = PlayerPrefs::GetInt(engine(), StoreKeys::UnlockedMissions, 0);
    const int32_t played = registry.levelNum;
    availableMissions = unlocked;
    // A played number above the stored one matches neither branch and leaves both the store and
    // levelNum as they are.
    if (unlocked == played) {
        // Winning the newest mission opens the next: 4 becomes 5 in the store and in levelNum,
        // while 9 stays 9.
        const int32_t next = std::min(unlocked + 1, missionCount - 1);
        PlayerPrefs::SetInt(engine(), StoreKeys::UnlockedMissions, next);
        availableMissions = next;
        registry.levelNum = next;
    } else if (played < unlocked) {
        // Only a stored value past the last mission (a damaged store) could point beyond it.
        if (unlocked >= missionCount) {
            DevLog::Warn("{}: the stored UnlockedMissions {} is past the last mission {}", OwnerName(), unlocked,
                         missionCount - 1);
        }
        // A replay moves on without touching the store: mission 2 played with 5 unlocked gives
        // levelNum 3.
        registry.levelNum = std::min(played + 1, missionCount - 1);
    }
}

void StopSequence::DeclareWin() const {
    if (LevelManager* level = Need<LevelManager>()) {
        level->GameOver(false);
        level->GameWin(true);
    }
}

void StopSequence::ShowResultScreen(bool isShowRatePanel) const {
    // With no stored account value the fallback 0 leads to the win screen, whatever the flag says.
    const bool ratePanel = PlayerPrefs::GetInt(engine(), StoreKeys::UserAccount, 0) == 2 && isShowRatePanel;
    if (ratePanel) {
        Show(&AllStuff::Rate_Panel);
    } else {
        Show(&AllStuff::gameWin_Screen);
    }
}

void StopSequence::PlayWinMusic() const {
    AudioPlayer* music = Need(&SoundController::ref_AudioSourceBG);
    const AudioClipRef* clip = Value(&AllStuff::gamwWinClip);
    if (!music || !clip) return;
    // clip points at the field itself, so a non-null pointer can still lead to an empty clip; this
    // test catches that before the current music is replaced.
    if (!*clip) {
        Need(&AllStuff::gamwWinClip);  // reported; the mission's music plays on as it was
        return;
    }
    music->loop = false;
    music->clip = *clip;
    music->Play();
}

void StopSequence::StopCountdown() const {
    if (Timer* timer = Need<Timer>()) timer->stop = true;
}
