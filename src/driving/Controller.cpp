/*
 * Runs the driving controls screen: the choice of steering mode, the tilt sensitivity slider, the
 * sound and music toggles, and the buttons that leave the screen. Start brings the widgets in line
 * with the stored state. After that, a steering choice or slider move takes effect at once, while
 * named buttons go through ButtonInput into a routine that acts after a short delay. The toggle
 * marks are redrawn from the store, and widgets are looked up through checks that skip the step
 * when something is absent.
 */
#include "Controller.h"

#include "core/Constants.h"
#include "core/GameController.h"
#include "core/SceneContent.h"
#include "core/Sequence.h"
#include "core/SoundController.h"
#include "core/StoreKeys.h"
#include "engine/TypeTable.h"
#include "menus/MissionSelection.h"
#include "store/PlayerPrefs.h"
#include "ui/Image.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "vehicle/SteeringSettings.h"

#include <cmath>

namespace {
const auto table = TypeTable<Controller>("Controller")
                       .Field("controlImg", &Controller::controlImg)
                       .Field("normalSprite", &Controller::normalSprite)
                       .Field("clickedSprite", &Controller::clickedSprite)
                       .Field("sensitivity", &Controller::sensitivity)
                       .Field("sound", &Controller::sound)
                       .Field("music", &Controller::music)
                       .Field("sliderVal", &Controller::sliderVal)
                       .Field("nextBtn", &Controller::nextBtn)
                       .Field("loadingScreen", &Controller::loadingScreen)
                       .Field("levelSelection", &Controller::levelSelection)
                       .Reading("buttonIndex", &Controller::buttonIndex)
                       .Reading("previousInd", &Controller::previousInd)
                       .Reading("soundVal", &Controller::soundVal)
                       .Reading("musicVal", &Controller::musicVal)
                       .Operation("SetMobileController", &Controller::SetMobileController)
                       .Operation("GyroSensitivity", &Controller::GyroSensitivity)
                       .Operation("ButtonInput", &Controller::ButtonInput);

constexpr const char* self = "Controller";

GameController& Registry() { return Singleton<GameController>::Instance(); }

// Without a sound controller the click is skipped and the caller carries on; `_BtnSound` itself
// decides whether sound is on.
void PlayClick() {
    if (SoundController* sounds = SceneContent::Require(Registry().ref_soundController, self, "ref_soundController")) {
        sounds->_BtnSound();
    }
}
}  // namespace

void Controller::Start() {
    if (PlayerPrefs::GetInt(StoreKeys::JustOneTime) == 1) {
        Show(nextBtn, false, "nextBtn");
    } else {
        // Written during the first opening, which leaves the button as the scene set it; later
        // openings find the 1 and hide it.
        PlayerPrefs::SetInt(StoreKeys::JustOneTime, 1);
    }
    if (Slider* slider = SceneContent::Require(sensitivity, self, "sensitivity")) {
        slider->SetValue(SteeringSettings::tiltSensitivity());
    }
    const SteeringInputMode mode = SteeringSettings::mode();
    if (mode == SteeringInputMode::TouchScreen || mode == SteeringInputMode::Gyro ||
        mode == SteeringInputMode::SteeringWheel) {
        // The mode's number doubles as the button's index, so `controlImg` and the sprite lists
        // must follow the order of the enum. In any other mode no button is marked here and
        // `previousInd` keeps its initial value.
        previousInd = static_cast<int>(mode);
        PutSprite(previousInd, clickedSprite, "clickedSprite");
    }
    RefreshToggles();
}

void Controller::SetMobileController(int index) {
    PlayClick();
    buttonIndex = index;
    // An index outside the enum's range leaves the steering mode alone, though it is still
    // recorded as the button index below.
    if (index >= 0 && index <= static_cast<int>(SteeringInputMode::Joystick)) {
        SteeringSettings::SetMode(static_cast<SteeringInputMode>(index));
    }
    // The old button is reset before the new one is marked. When the same button is pressed twice
    // both calls hit one image, and the reverse order would leave it looking unselected.
    PutSprite(previousInd, normalSprite, "normalSprite");
    PutSprite(buttonIndex, clickedSprite, "clickedSprite");
    previousInd = buttonIndex;
}

void Controller::GyroSensitivity() {
    Slider* slider = SceneContent::Require(sensitivity, self, "sensitivity");
    if (!slider) return;
    SteeringSettings::SetTiltSensitivity(slider->value());
    // The full slider (4) reads 100%; an exact half rounds away from zero.
    const long percent = std::lround(slider->value() * 0.25f * 100.0f);
    // A slider at 2.5 gives 62.5, shown as "63%". The sensitivity has been set by now, so a
    // missing label costs only the text.
    if (Text* text = SceneContent::Require(sliderVal, self, "sliderVal")) text->text = std::to_string(percent) + "%";
}

void Controller::ButtonInput(const std::string& data) { StartRoutine(ButtonSequence(data)); }

// Takes the name by value because the routine goes on after ButtonInput has returned; a reference
// could outlive the caller's string. An unknown name gets the click and the delay and nothing
// more.
Routine Controller::ButtonSequence(std::string name) {
    PlayClick();
    co_await Wait(buttonDelay);
    // Fetched after the wait, so it reflects the registry at the moment of acting. It may be null;
    // the toggle branches check the same reference before using it.
    Constants* settings = Registry().ref_Constants.Get();
    if (name == "Next") {
        Show(loadingScreen, true, "loadingScreen");
        gameObject().SetActive(false);
    } else if (name == "Back") {
        Show(levelSelection, true, "levelSelection");
        const Sequence s(*this);
        // Without a mission selection only its panels are left alone; the level screen is still
        // shown and this one hidden.
        if (s.Need<MissionSelection>()) {
            s.Show(&MissionSelection::back1);
            s.Hide(&MissionSelection::back2);
            s.Show(&MissionSelection::objectivePanel);
        }
        gameObject().SetActive(false);
    } else if (name == "Sound") {
        if (SceneContent::Require(Registry().ref_Constants, self, "ref_Constants")) {
            // Passes 1 for a true status and 0 for a false one. The stored switches use 1 for off,
            // so a true status, meaning on, is turned off.
            settings->_Set_Sound_Status(settings->_Get_Sound_Status() ? 1 : 0);
        }
        // Outside the check, so the marks match the store even when the settings are absent.
        RefreshToggles();
    } else if (name == "Music") {
        if (SceneContent::Require(Registry().ref_Constants, self, "ref_Constants")) {
            settings->_Set_Music_Status(settings->_Get_Music_Status() ? 1 : 0);
        }
        RefreshToggles();
    }
}

void Controller::RefreshToggles() {
    // Reads the store directly instead of asking the settings, so Start can draw the marks before
    // `ref_Constants` has registered.
    soundVal = PlayerPrefs::GetInt(StoreKeys::SoundValue);
    if (Image* mark = SceneContent::Require(sound, self, "sound")) mark->SetEnabled(soundVal == 0);
    musicVal = PlayerPrefs::GetInt(StoreKeys::MusicValue);
    if (Image* mark = SceneContent::Require(music, self, "music")) mark->SetEnabled(musicVal == 0);
}

// `field` names the sprite list for the lookup's report. The button needs an entry in both lists,
// and its image reference must also be filled, before the sprite is replaced.
void Controller::PutSprite(int button, const std::vector<Sprite>& pictures, const char* field) {
    auto* image = SceneContent::Element(controlImg, button, self, "controlImg");
    const Sprite* picture = SceneContent::Element(pictures, button, self, field);
    if (!image || !picture) return;
    if (Image* target = SceneContent::Require(*image, self, "controlImg")) target->sprite = *picture;
}

void Controller::Show(const Ref<GameObject>& object, bool shown, const char* field) {
    if (GameObject* o = SceneContent::Require(object, self, field)) o->SetActive(shown);
}
