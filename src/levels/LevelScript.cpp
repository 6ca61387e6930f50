/*
 * Helpers that look up one object through the Sequence and act only if it is found, so a level
 * script can call them without checks of its own and its remaining steps still run.
 */
#include "LevelScript.h"

#include "Level_Instruction.h"
#include "audio/AudioPlayer.h"
#include "core/SoundController.h"
#include "core/StoreKeys.h"
#include "driving/CamRotate.h"
#include "driving/Timer.h"
#include "store/PlayerPrefs.h"
#include "vehicle/VehicleController.h"

namespace LevelScript {

// With nothing saved this gives 0, the first entry of the per-model lists.
int32_t TruckIndex(Engine& engine) { return PlayerPrefs::GetInt(engine, StoreKeys::PlayerData, 0); }

AudioPlayer* LevelAudio(const Sequence& s) {
    GameObject* holder = s.Need(&AllStuff::levelManager);
    // Null when either the holder or its player is missing, so callers test the result.
    return holder ? s.Need(holder->GetComponent<AudioPlayer>()) : nullptr;
}

void ClickSound(const Sequence& s) {
    if (SoundController* sound = s.Need<SoundController>()) sound->_BtnSound();
}

void StopLine(const Sequence& s) {
    if (Level_Instruction* typer = s.Need<Level_Instruction>()) typer->SkipDialogue();
}

void StartTimer(const Sequence& s, float seconds) {
    if (Timer* timer = s.Need<Timer>()) timer->StartTimer(seconds);
}

void SetFuelBurnRate(const Sequence& s, float rate) {
    if (VehicleController* truck = s.Truck()) truck->fuelBurnRate = rate;
}

void SetCamRotate(const Sequence& s, GameObject* camera, bool on) {
    if (auto* rotate = s.ComponentOf<CamRotate>(camera)) rotate->SetEnabled(on);
}

}  // namespace LevelScript
