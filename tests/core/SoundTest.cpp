/*
 * Checks the sound and music switches, the button click and the change of music tracks against
 * loaded scenes. Constants stores the switches in PlayerPrefs, SoundController acts on them, and
 * AudioPlayer shows the result as playing music or counted one-shots. The stored values are
 * inverted: 0 means on and 1 means off, so an install with nothing stored has both on. Preferences
 * that should affect the start of a scene have to be written before it loads.
 */
#include "CoreFixture.h"
#include "audio/AudioPlayer.h"
#include "core/Constants.h"
#include "core/GameController.h"
#include "core/SoundController.h"
#include "core/StoreKeys.h"
#include "engine/DevLog.h"
#include "engine/Scene.h"
#include "store/PlayerPrefs.h"

namespace {
class SoundTest : public CoreFixture {
protected:
    // Has to run before `settings`, `controller` or `player` is used, as they stay null until
    // then. All three components sit on the same object.
    void LoadMenu() {
        Load("Menu");
        settings = &Get<Constants>("/SoundManager");
        controller = &Get<SoundController>("/SoundManager");
        player = &Get<AudioPlayer>("/SoundManager");
        ASSERT_TRUE(settings && controller && player);
    }
    // Falls back to a fixed text when no clip is set, so a comparison fails readably instead of
    // dereferencing null.
    std::string Clip() const { return player->clip ? player->clip->name : "(none)"; }

    Constants* settings = nullptr;
    SoundController* controller = nullptr;
    AudioPlayer* player = nullptr;
};
}  // namespace

TEST_F(SoundTest, AFreshInstallHasSoundAndMusicOnAndTheFirstClickPlays) {
    LoadMenu();
    GameController& registry = GameController::Instance(engine);
    EXPECT_EQ(registry.ref_Constants.Get(), settings);
    EXPECT_EQ(registry.ref_soundController.Get(), controller);
    EXPECT_EQ(controller->ref_AudioSourceBG.Get(), player);
    EXPECT_EQ(controller->ref_audio.Get(), player);
    EXPECT_TRUE(settings->_Get_Sound_Status());
    EXPECT_TRUE(settings->_Get_Music_Status());
    EXPECT_TRUE(player->isPlaying());

    // The click is a one-shot on the same player that carries the music; the clip it is playing
    // must go on.
    controller->_BtnSound();
    EXPECT_EQ(player->oneShotCount(), 1);
    EXPECT_EQ(player->lastOneShot(), controller->ButtonSound);
    EXPECT_TRUE(player->isPlaying()) << "the click does not interrupt the music";
}

TEST_F(SoundTest, TheSwitchesStoreZeroOrOneAndActAtOnce) {
    LoadMenu();
    // Passing 1 switches the music off: it is stored as given, the player stops without waiting
    // for a frame, and the getter turns false.
    settings->_Set_Music_Status(1);
    EXPECT_EQ(PlayerPrefs::GetInt(engine, StoreKeys::MusicValue, -1), 1);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(settings->_Get_Music_Status());
    settings->_Set_Music_Status(0);
    EXPECT_EQ(PlayerPrefs::GetInt(engine, StoreKeys::MusicValue, -1), 0);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(Clip(), "menu");

    settings->_Set_Sound_Status(7);  // any non-zero value switches off, and that is silent
    EXPECT_EQ(PlayerPrefs::GetInt(engine, StoreKeys::SoundValue, -1), 1);
    EXPECT_EQ(player->oneShotCount(), 0);
    // Negative values go the other way: -3 is stored as 0, which is on, just as 7 above was stored
    // as 1.
    settings->_Set_Sound_Status(-3);
    EXPECT_EQ(PlayerPrefs::GetInt(engine, StoreKeys::SoundValue, -1), 0);
    EXPECT_EQ(player->oneShotCount(), 1) << "switching on plays a click";
}

TEST_F(SoundTest, TheControllerRegistersWhenCreatedAndAgainWhenItStarts) {
    GameObject* speaker = engine.scenes.CreateScene("Built").CreateObject("Speaker");
    speaker->AddComponent<AudioPlayer>();
    auto* controller = speaker->AddComponent<SoundController>();
    GameController& registry = GameController::Instance(engine);
    EXPECT_EQ(registry.ref_soundController.Get(), controller);
    // Clears the registration made on creation, so that only the start in the next frame can bring
    // it back.
    registry.ref_soundController = nullptr;
    engine.Frame();
    EXPECT_EQ(registry.ref_soundController.Get(), controller);
}

TEST_F(SoundTest, WithMusicOffTheSceneMusicStopsWhenTheControllerStarts) {
    // Stored ahead of LoadMenu, because the controller checks the switch when it starts and stops
    // the scene's music then.
    PlayerPrefs::SetInt(engine, StoreKeys::MusicValue, 1);
    LoadMenu();
    EXPECT_FALSE(player->isPlaying());
    controller->Play_backGroundMusic();
    controller->Change_Truck_Music();
    EXPECT_FALSE(player->isPlaying());
    // With music off a change request neither plays nor advances, so the next track to play is
    // still number 1.
    EXPECT_EQ(controller->selected_Music, 1);
}

TEST_F(SoundTest, ChangeTruckMusicWithFourTracksPlaysOneTwoThreeThenZero) {
    LoadMenu();
    std::vector<std::string> played;
    for (int i = 0; i < 5; ++i) {
        // Each call plays the track at `selected_Music` and then advances it. Starting at 1 with
        // four tracks gives 1, 2, 3, then a wrap to 0, and the fifth call plays 1 again.
        controller->Change_Truck_Music();
        EXPECT_TRUE(player->isPlaying());
        played.push_back(Clip());
    }
    EXPECT_EQ(played, (std::vector<std::string>{"track1", "track2", "track3", "track0", "track1"}));
}

TEST_F(SoundTest, CopiesInALaterSceneDestroyTheirObjectsAndTheFirstOnesStay) {
    LoadMenu();
    // The second scene brings its own /SoundManager. Its components find the first ones registered
    // and take their object down with them, while the rest of the scene, such as /Marker, loads
    // normally.
    Load("MenuAgain");
    GameController& registry = GameController::Instance(engine);
    EXPECT_EQ(Constants::_instance(engine), settings);
    EXPECT_EQ(SoundController::_instance(engine), controller);
    EXPECT_EQ(registry.ref_Constants.Get(), settings);
    EXPECT_EQ(registry.ref_soundController.Get(), controller);
    // Searches the active scene only, where the copy would have been. The lookup further down also
    // reaches the surviving object from the first load.
    EXPECT_EQ(engine.scenes.activeScene()->FindByPath("/SoundManager"), nullptr);
    EXPECT_NE(engine.scenes.activeScene()->FindByPath("/Marker"), nullptr);
    EXPECT_EQ(&Object("/SoundManager"), &settings->gameObject());
    EXPECT_TRUE(player->isPlaying());
}

TEST_F(SoundTest, WithoutTheSettingsAClickIsSilentAndMusicIsLeftAlone) {
    Load("Silent");  // the controller has started
    auto* controller = &Get<SoundController>("/Speaker");
    auto* player = &Get<AudioPlayer>("/Speaker");
    ASSERT_TRUE(controller && player);
    EXPECT_EQ(GameController::Instance(engine).ref_soundController.Get(), controller);
    EXPECT_TRUE(player->isPlaying()) << "an unknown music switch does not stop the scene's music";
    // Drops the lines logged while loading, so the next count covers the click alone.
    DevLog::ClearLines();
    controller->_BtnSound();
    EXPECT_EQ(player->oneShotCount(), 0);
    EXPECT_EQ(LogCount("SoundController"), 0) << "a click before the settings register is silent by design";
    // Unlike the click, a track change without settings is reported. It also leaves the clip and
    // the track number untouched, so a later call would still begin with track 1.
    controller->Change_Truck_Music();
    EXPECT_EQ(LogCount("SoundController: GameController.ref_Constants is absent"), 1);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->clip->name, "menu");
    EXPECT_EQ(controller->selected_Music, 1);
}

TEST_F(SoundTest, MissingTracksOrPlayerAreReportedAndNothingHappens) {
    LoadMenu();
    // Valid indices are 0 to 3. With 9 the call reports and returns before changing anything, so
    // the bad number is kept and not wrapped.
    controller->selected_Music = 9;
    controller->Change_Truck_Music();
    EXPECT_EQ(LogCount("SoundController: music[9] is absent (the list has 4)"), 1);
    EXPECT_EQ(Clip(), "menu");
    EXPECT_EQ(controller->selected_Music, 9);
    controller->ref_AudioSourceBG = nullptr;
    controller->Play_backGroundMusic();
    // Matches on the start of the message only, so the rest of its wording may change.
    EXPECT_EQ(LogCount("SoundController: ref_AudioSourceBG"), 1);
}
