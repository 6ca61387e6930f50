#include "Constants.h"

#include "GameController.h"
#include "Sequence.h"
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

SoundController* Controller(const Constants& settings) {
    return Sequence(settings).Through(&GameController::ref_soundController);
}
}  // namespace

void Constants::Awake() {
    if (Constants* live = _instance.Get(); live && live != this && !live->IsDestroying()) {
        Engine::Current().Destroy(&gameObject());
        return;
    }
    _instance = this;
    GameController::Instance().ref_Constants = this;
    Engine::Current().DontDestroyOnLoad(&gameObject());
}

bool Constants::_Get_Sound_Status() const { return SoundSwitches::SoundOn(); }

bool Constants::_Get_Music_Status() const { return SoundSwitches::MusicOn(); }

void Constants::_Set_Sound_Status(int soundValue) {
    PlayerPrefs::SetInt(StoreKeys::SoundValue, soundValue <= 0 ? 0 : 1);
    if (SoundController* controller = Controller(*this)) controller->_BtnSound();
}

void Constants::_Set_Music_Status(int musicValue) {
    PlayerPrefs::SetInt(StoreKeys::MusicValue, musicValue <= 0 ? 0 : 1);
    SoundController* controller = Controller(*this);
    if (!controller) return;
    if (musicValue != 0) {
        if (AudioPlayer* bg = controller->BackgroundPlayer()) bg->Stop();
    } else {
        controller->Play_backGroundMusic();
    }
}
