/*
 * Keeps one settings component alive per engine and turns a changed switch into both a stored
 * value and an immediate effect on the sound. Awake decides which instance stays, using the
 * SingletonManager slot that _instance reads. The setters write the store first and then turn to
 * the sound controller found through the GameController registry.
 */
#include "Constants.h"

#include "GameController.h"
#include "Sequence.h"
#include "SingletonManager.h"
#include "SoundController.h"
#include "SoundSwitches.h"
#include "StoreKeys.h"
#include "engine/Engine.h"
#include "engine/TypeTable.h"
#include "store/PlayerPrefs.h"

namespace {
const auto table = TypeTable<Constants>("Constants")
                       .Property<bool>("_Get_Sound_Status", [](const Constants& c) { return c._Get_Sound_Status(); })
                       .Property<bool>("_Get_Music_Status", [](const Constants& c) { return c._Get_Music_Status(); })
                       .Operation("_Set_Sound_Status", &Constants::_Set_Sound_Status)
                       .Operation("_Set_Music_Status", &Constants::_Set_Music_Status)
                       .Order(-120);  // settings register before anything that reads them when created

// May be null when no controller is registered. Both setters test for that after storing, so the
// choice is kept even when there is nothing to play it on.
SoundController* Controller(const Constants& settings) {
    return Sequence(settings).Through(&GameController::ref_soundController);
}
}  // namespace

Constants* Constants::_instance(Engine& engine) {
    return static_cast<Constants*>(SingletonManager::Of(engine).Slot<Constants>().Get());
}

void Constants::Awake() {
    // A holder already being destroyed does not count, so a new instance can take over from it.
    // Returning here leaves both registries pointing at the survivor.
    if (Constants* live = _instance(engine()); live && live != this && !live->IsDestroying()) {
        engine().Destroy(&gameObject());
        return;
    }
    SingletonManager::Of(engine()).Slot<Constants>() = this;
    GameController::Instance(engine()).ref_Constants = this;
    engine().DontDestroyOnLoad(&gameObject());
}

bool Constants::_Get_Sound_Status() const { return SoundSwitches::SoundOn(engine()); }

bool Constants::_Get_Music_Status() const { return SoundSwitches::MusicOn(engine()); }

void Constants::_Set_Sound_Status(int soundValue) {
    // Values are reduced to two states: -3 and 0 store 0, 7 stores 1. The store comes before the
    // click so that the click follows the new setting.
    PlayerPrefs::SetInt(engine(), StoreKeys::SoundValue, soundValue <= 0 ? 0 : 1);
    if (SoundController* controller = Controller(*this)) controller->_BtnSound();
}

void Constants::_Set_Music_Status(int musicValue) {
    PlayerPrefs::SetInt(engine(), StoreKeys::MusicValue, musicValue <= 0 ? 0 : 1);
    SoundController* controller = Controller(*this);
    if (!controller) return;
    if (musicValue != 0) {
        if (AudioPlayer* bg = controller->BackgroundPlayer()) bg->Stop();
    } else {
        controller->Play_backGroundMusic();
    }
}
