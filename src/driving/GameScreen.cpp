/*
 * Carries out the buttons of the screens laid over the drive. ButtonInput starts a routine that
 * plays the click and passes the name to Act, which picks the action by comparing strings. Pausing
 * is done through the engine clock's timeScale, a state shared with the whole game, so each way
 * out of the pause here has to set it back. Start registers the component and shows the stored
 * gold.
 */
#include "GameScreen.h"

#include "core/AllStuff.h"
#include "core/Sequence.h"
#include "core/SoundController.h"
#include "core/StoreKeys.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/TypeTable.h"
#include "host/App.h"
#include "store/PlayerPrefs.h"
#include "ui/Text.h"

#include <string>

namespace {
const auto table = TypeTable<GameScreen>("GameScreen")
                       .Field("coinValue", &GameScreen::coinValue)
                       .Field("pauseScreen", &GameScreen::pauseScreen)
                       .Field("gameWinScreen", &GameScreen::gameWinScreen)
                       .Field("gameOverScreen", &GameScreen::gameOverScreen)
                       .Field("rateUs_Screen", &GameScreen::rateUs_Screen)
                       .Field("failReason", &GameScreen::failReason)
                       .Field("storeLinkPrefix", &GameScreen::storeLinkPrefix)
                       .Reading("temp", &GameScreen::temp)
                       .Reading("totalCoins", &GameScreen::totalCoins)
                       .Operation("ButtonInput", &GameScreen::ButtonInput)
                       .Order(-50);  // registered before anything shows a screen
}  // namespace

void GameScreen::Start() {
    GameController::Instance(engine()).ref_GameScreen = this;
    // The finish opens the win screen and the rate panel through AllStuff; "Rate" and
    // "Later" close them here, so both must name the same objects.
    const Sequence s(*this);
    if (GameController::Instance(engine()).ref_AllStuff) {
        s.Same(&GameScreen::gameWinScreen, &AllStuff::gameWin_Screen);
        s.Same(&GameScreen::rateUs_Screen, &AllStuff::Rate_Panel);
    }
    // A snapshot for this start: later payouts write the store and the coinValue text, not
    // totalCoins.
    totalCoins = PlayerPrefs::GetInt(engine(), StoreKeys::Gold, 0);
    if (Text* text = s.Need(&GameScreen::coinValue)) text->text = std::to_string(totalCoins);
}

void GameScreen::ButtonInput(const std::string& name) { StartRoutine(ButtonClicked(name)); }

std::string GameScreen::StoreLink() const { return storeLinkPrefix + App::PackageIdentifier(engine()); }

// The name is taken by value so that the coroutine owns its copy; a reference could outlive the
// caller's string once the routine is suspended.
Routine GameScreen::ButtonClicked(std::string name) {
    if (SoundController* sound = Sequence(*this).Need<SoundController>()) sound->_BtnSound();
    Act(name);
    co_await NextFrame();
}

void GameScreen::Act(const std::string& name) {
    const Sequence s(*this);
    if (name == "Pause") {
        Pause(true);
    } else if (name == "Resume") {
        Pause(false);
    } else if (name == "Restart") {
        Restart();
    } else if (name == "Home") {
        // Home only brings up the loading screen; no scene is loaded from this branch.
        s.Show(&AllStuff::loading_Screen);
    } else if (name == "Next") {
        engine().scenes.LoadScene("Level_Selection");
    } else if (name == "Rate") {
        Rate();
    } else if (name == "Later") {
        // Closing the rate panel leads back to the win screen. Rate finishes through this branch
        // as well.
        s.Show(&GameScreen::gameWinScreen);
        s.Hide(&GameScreen::rateUs_Screen);
    }
}

void GameScreen::Pause(bool paused) {
    const Sequence s(*this);
    if (paused) {
        s.Hide(&AllStuff::miniMap);
        s.Show(&GameScreen::pauseScreen);
    } else {
        s.Show(&AllStuff::miniMap);
        s.Hide(&GameScreen::pauseScreen);
    }
    // At 0 game time stands still, and with it whatever counts frameTime, while real-time waits
    // keep running.
    engine().clock.timeScale = paused ? 0.0f : 1.0f;
}

void GameScreen::Restart() {
    Engine& engine = this->engine();
    // Restart can be pressed on the pause screen, where the scale is 0. It is set back before the
    // load, since nothing else in Restart would undo the pause.
    engine.clock.timeScale = 1.0f;
    // The registry's levelNum is unchanged, so the reloaded scene plays the same mission.
    // A scene opened by path (not in the build list) is reloaded from that path.
    const Scene& scene = gameObject().scene();
    if (scene.buildIndex >= 0) {
        engine.scenes.LoadScene(scene.buildIndex);
    } else {
        engine.scenes.LoadScene(scene.path);
    }
}

void GameScreen::Rate() {
    App::OpenURL(engine(), StoreLink());
    temp = 3;
    // The stage is stored before the panel closes. Calling Act directly, not ButtonInput, avoids a
    // second click sound.
    PlayerPrefs::SetInt(engine(), StoreKeys::UserAccount, temp);
    Act("Later");
}
