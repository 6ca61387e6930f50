#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/Sprite.h"

#include <string>
#include <vector>

class Image;
class Slider;
class Text;

// The driving controls screen of "Level_Selection": four buttons choose how the truck
// is steered (in the vehicle package's input-mode order: touch buttons, tilt, steering
// wheel, joystick), a slider sets the tilt sensitivity (shown as a percentage, slider
// value x 25), and two toggles switch sound effects and music. The package keeps the
// mode and the sensitivity between launches. "Next" is offered only on the screen's
// first start ever; later showings leave by "Back".
class Controller : public Component {
public:
    std::vector<Ref<Image>> controlImg;  // the four mode buttons
    std::vector<Sprite> normalSprite;    // a mode button's picture when not chosen
    std::vector<Sprite> clickedSprite;   // ... and when chosen
    Ref<Slider> sensitivity;
    Ref<Image> sound;  // on-mark of the sound toggle, shown while sound is on
    Ref<Image> music;  // on-mark of the music toggle
    Ref<Text> sliderVal;
    Ref<GameObject> nextBtn;
    Ref<GameObject> loadingScreen;
    Ref<GameObject> levelSelection;
    int buttonIndex = 0;  // mode just chosen
    int previousInd = 0;  // mode shown as chosen
    int soundVal = 0;     // "SoundValue" as last read
    int musicVal = 0;     // "MusicValue" as last read

    static constexpr float buttonDelay = 0.1f;  // seconds from click to action

    void Start() override;

    // Bound to mode button `index` (0 to 3).
    void SetMobileController(int index);
    // Bound to the slider's changes.
    void GyroSensitivity();
    // "Next", "Back", "Sound", "Music"; other names are ignored.
    void ButtonInput(const std::string& data);

private:
    Routine ButtonSequence(std::string name);
    void PlayClick() const;
    void RefreshToggles();
    // Mode button `button` shows its picture from `pictures`.
    void PutSprite(int button, std::vector<Sprite> Controller::*pictures);
};
