/*
 * Drives the controls screen through its buttons, toggles and slider and checks three results: the
 * stored settings, the pictures and marks on screen, and the panel shown next. Each test starts
 * from the fixture's memory store and steering settings, changes them if it needs to, and then
 * calls Open, which loads the scene and sets the pointer to the screen. Steering choices act
 * within the click, whereas toggles and navigation act 0.1 s later, so the clock has to run before
 * they are checked.
 */
#include "audio/AudioPlayer.h"
#include "core/StoreKeys.h"
#include "engine/Profile.h"
#include "engine/Scene.h"
#include "menus/Controller.h"
#include "menus/MenusFixture.h"
#include "store/PlayerPrefs.h"
#include "ui/Image.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "vehicle/SteeringSettings.h"

namespace {

const std::string controls = "/Canvas/Controls";

class ControllerTest : public MenusFixture {
protected:
    ControllerTest() {
        // The steering settings live in the profile folder; keep them out of the real one.
        Profile::UseTemporaryFolder(engine);
        PlayerPrefs::UseMemoryStore(engine);
        // Known starting values for every test. One that needs others sets them before Open,
        // because the screen takes them over as it starts.
        SteeringSettings::SetMode(engine, SteeringInputMode::TouchScreen);
        SteeringSettings::SetTiltSensitivity(engine, 2.0f);
    }
    // Can be called again within a test: the scene is loaded anew, the stored settings stay, and
    // `screen` is pointed at the new component.
    void Open() {
        Load("Level_Selection");
        screen = &Get<Controller>(controls);
        ASSERT_NE(screen, nullptr);
    }
    std::string Picture(const std::string& button) const { return Get<Image>(controls + "/" + button).sprite.name; }
    bool MarkShown(const std::string& toggle) const { return Get<Image>(controls + "/" + toggle + "/Mark").enabled(); }
    // A running count, so tests compare it with a reading taken before the press.
    int Clicks() const { return Get<AudioPlayer>("/Settings").oneShotCount(); }
    // A button of the screen, then the 0.1 s until the screen acts on it.
    void Press(const std::string& button) {
        Click(controls + "/" + button);
        Run(0.1);
    }
    Controller* screen = nullptr;
};

TEST_F(ControllerTest, NextIsOfferedOnlyOnTheFirstShowingEver) {
    Open();
    EXPECT_TRUE(Shown(controls + "/NextButton"));
    EXPECT_EQ(PlayerPrefs::GetInt(engine, StoreKeys::JustOneTime), 1);
    // The first showing stored 1 under JustOneTime, and this second one finds it in the same
    // store.
    Open();
    EXPECT_FALSE(Shown(controls + "/NextButton"));
}

TEST_F(ControllerTest, SliderStartsAtTheKeptSensitivity) {
    SteeringSettings::SetTiltSensitivity(engine, 3.0f);
    Open();
    EXPECT_FLOAT_EQ(Get<Slider>(controls + "/Sensitivity").value(), 3.0f);
    EXPECT_EQ(Get<Text>(controls + "/SliderVal").text, "75%");
}

TEST_F(ControllerTest, SliderSetsTheSensitivityAndShowsItAsAPercentage) {
    Open();
    struct Case {
        float value;
        const char* shown;
    };
    // The percentage is the value divided by 4, the value that gives 100%: 3 / 4 is 75%. Halves
    // round up, so 0.5 gives 12.5 and shows 13%, where rounding half to even would show 12%. The
    // setting itself keeps the unrounded value.
    for (const Case c : {Case{3.0f, "75%"}, Case{2.0f, "50%"}, Case{4.0f, "100%"}, Case{0.5f, "13%"}, Case{0.0f, "0%"},
                         Case{1.1f, "28%"}}) {
        Get<Slider>(controls + "/Sensitivity").SetValue(c.value);
        EXPECT_EQ(Get<Text>(controls + "/SliderVal").text, c.shown) << c.value;
        EXPECT_FLOAT_EQ(SteeringSettings::tiltSensitivity(engine), c.value);
    }
}

TEST_F(ControllerTest, ChoosingGyroAfterTouchScreenSwapsThePictures) {
    Open();
    EXPECT_EQ(Picture("TouchScreen"), "touch_on");
    EXPECT_EQ(Picture("Gyro"), "gyro");
    const int clicks = Clicks();
    // Click instead of Press, because a steering choice has to take effect without the 0.1 s wait.
    Click(controls + "/Gyro");
    EXPECT_EQ(SteeringSettings::mode(engine), SteeringInputMode::Gyro);
    EXPECT_EQ(Picture("TouchScreen"), "touch");
    EXPECT_EQ(Picture("Gyro"), "gyro_on");
    EXPECT_EQ(screen->previousInd, 1);
    EXPECT_EQ(Clicks(), clicks + 1);
    Click(controls + "/Joystick");
    EXPECT_EQ(SteeringSettings::mode(engine), SteeringInputMode::Joystick);
    EXPECT_EQ(Picture("Gyro"), "gyro");
    EXPECT_EQ(Picture("Joystick"), "stick_on");
}

TEST_F(ControllerTest, JoystickIsNotMarkedWhenTheScreenStarts) {
    SteeringSettings::SetMode(engine, SteeringInputMode::Joystick);
    Open();
    for (const char* button : {"TouchScreen", "Gyro", "SteeringWheel", "Joystick"}) {
        EXPECT_EQ(Picture(button).find("_on"), std::string::npos) << button;
    }
}

TEST_F(ControllerTest, AnIndexWithoutAModeChangesNoMode) {
    SteeringSettings::SetMode(engine, SteeringInputMode::SteeringWheel);
    Open();
    // No steering button has index 7: the mode stays as it was and the absent picture is logged,
    // yet the SteeringWheel picture ends up unmarked.
    screen->SetMobileController(7);
    EXPECT_EQ(SteeringSettings::mode(engine), SteeringInputMode::SteeringWheel);
    EXPECT_EQ(Picture("SteeringWheel"), "wheel");
    EXPECT_EQ(LogCount("Controller: controlImg[7] is absent"), 1);
}

TEST_F(ControllerTest, SoundToggleSwitchesSoundBackOnWithAClick) {
    // The stored value is inverted: 1 is sound off, 0 is sound on, and the mark shows for 0.
    // MusicValue works the same way.
    PlayerPrefs::SetInt(engine, StoreKeys::SoundValue, 1);
    Open();
    EXPECT_FALSE(MarkShown("SoundToggle"));
    const int clicks = Clicks();
    Press("SoundToggle");
    EXPECT_EQ(PlayerPrefs::GetInt(engine, StoreKeys::SoundValue), 0);
    EXPECT_TRUE(MarkShown("SoundToggle"));
    EXPECT_EQ(screen->soundVal, 0);
    EXPECT_EQ(Clicks(), clicks + 1) << "silent press, then the click of sound coming on";
    Press("SoundToggle");
    EXPECT_EQ(PlayerPrefs::GetInt(engine, StoreKeys::SoundValue), 1);
    EXPECT_FALSE(MarkShown("SoundToggle"));
}

TEST_F(ControllerTest, MusicToggleSwitchesMusicOffAndOn) {
    Open();
    EXPECT_TRUE(MarkShown("MusicToggle"));
    Press("MusicToggle");
    EXPECT_EQ(PlayerPrefs::GetInt(engine, StoreKeys::MusicValue), 1);
    EXPECT_FALSE(MarkShown("MusicToggle"));
    Press("MusicToggle");
    EXPECT_EQ(PlayerPrefs::GetInt(engine, StoreKeys::MusicValue), 0);
    EXPECT_TRUE(MarkShown("MusicToggle"));
}

TEST_F(ControllerTest, NextShowsTheLoadingScreenAndBackTheMissionSelection) {
    Open();
    Click(controls + "/NextButton");
    EXPECT_TRUE(Shown(controls)) << "acts 0.1 s after the click";
    Run(0.1);
    EXPECT_TRUE(Shown("/Canvas/LoadingScreen"));
    EXPECT_FALSE(Shown(controls));

    // Next has hidden the controls, so the scene is loaded again before Back is tried.
    Open();
    Press("BackButton");
    EXPECT_TRUE(Shown("/Canvas/LevelSelection"));
    EXPECT_FALSE(Shown(controls));
}

TEST_F(ControllerTest, OtherNamesAreIgnored) {
    Open();
    screen->ButtonInput("Setting");
    // Twice the delay of a button, so a late reaction to the name would have shown by now.
    Run(0.2);
    EXPECT_TRUE(Shown(controls));
    EXPECT_FALSE(Shown("/Canvas/LoadingScreen"));
}

}  // namespace

namespace {

TEST_F(ControllerTest, AnEmptyScreenSaysWhatIsMissingAndKeepsGoing) {
    Scene& scene = engine.scenes.CreateScene("Bare");
    auto* bare = scene.CreateObject("Controls")->AddComponent<Controller>();
    engine.Frame();  // starts without a slider, pictures or marks
    // Index 1 is Gyro while the fixture set TouchScreen, so the mode check below proves that the
    // choice is stored even though its picture is absent.
    bare->SetMobileController(1);
    bare->GyroSensitivity();
    for (const char* name : {"Sound", "Music", "Next", "Back"}) bare->ButtonInput(name);
    // Buttons act after 0.1 s, so the message about loadingScreen can only be expected once this
    // time has run.
    Run(0.2);
    EXPECT_EQ(SteeringSettings::mode(engine), SteeringInputMode::Gyro);
    EXPECT_GT(LogCount("Controller: sensitivity is absent"), 0);
    EXPECT_GT(LogCount("Controller: controlImg[1] is absent"), 0);
    EXPECT_GT(LogCount("Controller: loadingScreen is absent"), 0);
}

}  // namespace
