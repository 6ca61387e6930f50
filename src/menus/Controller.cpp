/*
 * Connects the driving controls screen to the stored settings. Mode buttons and the slider write
 * straight to SteeringSettings, while the named buttons go through a short delayed routine that
 * changes screens or flips the sound and music settings. The fields only mirror what is stored:
 * Start fills them, and RefreshToggles reads the store again after a toggle. `previousInd` links
 * one mode choice to the next, because it tells which button has to lose its chosen picture.
 */
#include "Controller.h"

#include "core/Constants.h"
#include "core/GameController.h"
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
}  // namespace

void Controller::Start() {
    const Sequence s(*this);
    // The flag is written on the same start that leaves nextBtn alone, so the button is gone at
    // the next start even if the player never pressed it.
    if (PlayerPrefs::GetInt(engine(), StoreKeys::JustOneTime) == 1) {
        s.Hide(&Controller::nextBtn);
    } else {
        PlayerPrefs::SetInt(engine(), StoreKeys::JustOneTime, 1);
    }
    if (Slider* slider = s.Need(&Controller::sensitivity))
        slider->SetValue(SteeringSettings::tiltSensitivity(engine()));
    const SteeringInputMode mode = SteeringSettings::mode(engine());
    if (mode == SteeringInputMode::TouchScreen || mode == SteeringInputMode::Gyro ||
        mode == SteeringInputMode::SteeringWheel) {
        // Has to name the button that now looks chosen, as SetMobileController puts the normal
        // picture back on exactly this one.
        previousInd = static_cast<int>(mode);
        PutSprite(previousInd, &Controller::clickedSprite);
    }
    RefreshToggles();
}

void Controller::SetMobileController(int index) {
    PlayClick();
    buttonIndex = index;
    // A number outside the enum's range is never cast to a mode; the stored mode then stays as it
    // was.
    if (index >= 0 && index <= static_cast<int>(SteeringInputMode::Joystick)) {
        SteeringSettings::SetMode(engine(), static_cast<SteeringInputMode>(index));
    }
    // Normal first, chosen second: with `previousInd` 2 and `index` 2 the button is reset and then
    // marked again, whereas the other order would leave the chosen button looking unchosen.
    PutSprite(previousInd, &Controller::normalSprite);
    PutSprite(buttonIndex, &Controller::clickedSprite);
    previousInd = buttonIndex;
}

void Controller::GyroSensitivity() {
    const Sequence s(*this);
    Slider* slider = s.Need(&Controller::sensitivity);
    if (!slider) return;
    // Saved before the label is looked up, so a missing text does not cost the player the setting.
    SteeringSettings::SetTiltSensitivity(engine(), slider->value());
    // The full slider (4) reads 100%; an exact half rounds away from zero.
    const long percent = std::lround(slider->value() * 0.25f * 100.0f);
    // A slider at 2.5 gives 2.5 x 0.25 x 100 = 62.5, shown as "63%".
    if (Text* text = s.Need(&Controller::sliderVal)) text->text = std::to_string(percent) + "%";
}

void Controller::PlayClick() const {
    if (SoundController* sounds = Sequence(*this).Need<SoundController>()) sounds->_BtnSound();
}

void Controller::ButtonInput(const std::string& data) { StartRoutine(ButtonSequence(data)); }

// The name is taken by value because the routine goes on after its caller has returned; a
// reference could dangle once the wait is over.
Routine Controller::ButtonSequence(std::string name) {
    PlayClick();
    co_await Wait(buttonDelay);
    const Sequence s(*this);
    if (name == "Next") {
        s.Show(&Controller::loadingScreen);
        // Comes last in the branch, when the screen that takes over is already showing.
        gameObject().SetActive(false);
    } else if (name == "Back") {
        s.Show(&Controller::levelSelection);
        // One check covers the three steps on MissionSelection; without it the level selection
        // still opens and this screen still closes.
        if (s.Need<MissionSelection>()) {
            s.Show(&MissionSelection::back1);
            s.Hide(&MissionSelection::back2);
            s.Show(&MissionSelection::objectivePanel);
        }
        gameObject().SetActive(false);
    } else if (name == "Sound") {
        // The status is written inverted: a true reading is answered with 1 and a false one with
        // 0, and RefreshToggles shows the on-mark for 0. Music works the same way.
        if (Constants* settings = s.Need<Constants>())
            settings->_Set_Sound_Status(settings->_Get_Sound_Status() ? 1 : 0);
        RefreshToggles();
    } else if (name == "Music") {
        if (Constants* settings = s.Need<Constants>())
            settings->_Set_Music_Status(settings->_Get_Music_Status() ? 1 : 0);
        RefreshToggles();
    }
}

void Controller::RefreshToggles() {
    const Sequence s(*this);
    // Read back from the store rather than flipped here, so the marks show what is kept even when
    // Constants was not found and nothing changed.
    soundVal = PlayerPrefs::GetInt(engine(), StoreKeys::SoundValue);
    if (Image* mark = s.Need(&Controller::sound)) mark->SetEnabled(soundVal == 0);
    musicVal = PlayerPrefs::GetInt(engine(), StoreKeys::MusicValue);
    if (Image* mark = s.Need(&Controller::music)) mark->SetEnabled(musicVal == 0);
}

void Controller::PutSprite(int button, std::vector<Sprite> Controller::*pictures) {
    const Sequence s(*this);
    Image* image = s.Element(&Controller::controlImg, button);
    const Sprite* picture = s.Element(pictures, button);
    // Both the button's image and its picture are needed; if either is absent the button keeps the
    // look it has.
    if (image && picture) image->sprite = *picture;
}
