/*
 * Plays the background music and the button clicks through the one audio player found on the
 * controller's own object. Awake claims the engine's slot and registers with the game registry, or
 * destroys the object when another live controller holds the slot; Start registers again and stops
 * the music when its switch is off. The play methods look up the settings and the stored switch on
 * each call, so a changed switch counts from the next call on.
 */
#include "SoundController.h"

#include "GameController.h"
#include "Sequence.h"
#include "SingletonManager.h"
#include "SoundSwitches.h"
#include "engine/Engine.h"
#include "engine/TypeTable.h"

namespace {
const auto table = TypeTable<SoundController>("SoundController")
                       .Field("ButtonSound", &SoundController::ButtonSound)
                       .Field("music", &SoundController::music)
                       .Field("selected_Music", &SoundController::selected_Music)
                       .Reading("ref_AudioSourceBG", &SoundController::ref_AudioSourceBG)
                       .Reading("ref_audio", &SoundController::ref_audio)
                       .Operation("_BtnSound", &SoundController::_BtnSound)
                       .Operation("Play_backGroundMusic", &SoundController::Play_backGroundMusic)
                       .Operation("Change_Truck_Music", &SoundController::Change_Truck_Music)
                       .Order(-120);  // registered before the scene's other components are created
}

// Gives null when no live controller holds the slot; unlike `Singleton<T>::Instance` it makes
// none. The cast relies on the slot of this type holding nothing but a SoundController, which
// Awake keeps to.
SoundController* SoundController::_instance(Engine& engine) {
    return static_cast<SoundController*>(SingletonManager::Of(engine).Slot<SoundController>().Get());
}

void SoundController::Awake() {
    ref_AudioSourceBG = gameObject().GetComponent<AudioPlayer>();
    ref_audio = ref_AudioSourceBG;
    // A controller already being destroyed doesn't count as live, so its successor can take the
    // slot. A real duplicate returns before it touches the slot or the registry, leaving the first
    // controller in charge.
    if (SoundController* live = _instance(engine()); live && live != this && !live->IsDestroying()) {
        engine().Destroy(&gameObject());
        return;
    }
    SingletonManager::Of(engine()).Slot<SoundController>() = this;
    Register();
}

void SoundController::Start() {
    // A copy that destroyed its object when created still starts in that frame.
    if (gameObject().IsDestroying()) return;
    Register();
    // Without the settings the switch is unknown: the scene's music is left as it is.
    if (SettingsRegistered() && !SoundSwitches::MusicOn(engine())) {
        if (AudioPlayer* bg = BackgroundPlayer()) bg->Stop();
    }
}

void SoundController::Register() { GameController::Instance(engine()).ref_soundController = this; }

AudioPlayer* SoundController::BackgroundPlayer() const {
    return Sequence(*this).Need(&SoundController::ref_AudioSourceBG);
}

bool SoundController::SettingsRegistered() const {
    return Sequence(*this).Through(&GameController::ref_Constants) != nullptr;
}

// The settings are tested first, so without them the answer is false whatever the store holds.
bool SoundController::MusicOn() const { return SettingsRegistered() && SoundSwitches::MusicOn(engine()); }

void SoundController::_BtnSound() {
    // Before the settings have registered a click is silent, by design: no error.
    if (!GameController::Instance(engine()).ref_Constants || !SoundSwitches::SoundOn(engine())) return;
    if (AudioPlayer* player = Sequence(*this).Need(&SoundController::ref_audio)) {
        player->PlayOneShot(ButtonSound);
    }
}

void SoundController::Play_backGroundMusic() {
    if (!MusicOn()) return;
    if (AudioPlayer* bg = BackgroundPlayer()) bg->Play();
}

void SoundController::Change_Truck_Music() {
    if (!MusicOn()) return;
    AudioPlayer* bg = BackgroundPlayer();
    const AudioClipRef* track = Sequence(*this).Element(&SoundController::music, selected_Music);
    // Both must be found before anything changes: a missing player or track leaves the clip and
    // the index as they were.
    if (!bg || !track) return;
    bg->clip = *track;
    bg->Play();
    // With three tracks and the initial index 1, successive calls play 1, 2, 0, 1; at 2 the test 3
    // >= 3 wraps the index to 0.
    selected_Music = selected_Music + 1 >= static_cast<int32_t>(music.size()) ? 0 : selected_Music + 1;
}
