#include "GameScreen.h"

#include "SetShown.h"
#include "app/App.h"
#include "core/AllStuff.h"
#include "core/GameController.h"
#include "core/SoundController.h"
#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/TypeTable.h"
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
                       .Field("storeLinkPrefix", &GameScreen::storeLinkPrefix)
                       .Reading("temp", &GameScreen::temp)
                       .Reading("totalCoins", &GameScreen::totalCoins)
                       .Operation("ButtonInput", &GameScreen::ButtonInput)
                       .Order(-50);  // registered before anything shows a screen

AllStuff* Stuff() {
    return SceneContent::Require(GameController::Instance().ref_AllStuff, "GameController", "ref_AllStuff");
}
}  // namespace

void GameScreen::Start() {
    GameController::Instance().ref_GameScreen = this;
    // The finish opens the win screen and the rate panel through AllStuff; "Rate" and
    // "Later" close them here, so both must name the same objects.
    if (const AllStuff* stuff = GameController::Instance().ref_AllStuff.Get()) {
        if (stuff->gameWin_Screen.Get() != gameWinScreen.Get()) {
            DevLog::Warn("GameScreen: gameWinScreen is not the same object as AllStuff.gameWin_Screen");
        }
        if (stuff->Rate_Panel.Get() != rateUs_Screen.Get()) {
            DevLog::Warn("GameScreen: rateUs_Screen is not the same object as AllStuff.Rate_Panel");
        }
    }
    totalCoins = PlayerPrefs::GetInt("Gold", 0);
    if (Text* text = SceneContent::Require(coinValue, "GameScreen", "coinValue")) text->text = std::to_string(totalCoins);
}

void GameScreen::ButtonInput(const std::string& name) { StartRoutine(ButtonClicked(name)); }

std::string GameScreen::StoreLink() const { return storeLinkPrefix + App::PackageIdentifier(); }

Routine GameScreen::ButtonClicked(std::string name) {
    if (SoundController* sound = SceneContent::Require(GameController::Instance().ref_soundController,
                                                        "GameController", "ref_soundController")) {
        sound->_BtnSound();
    }
    Act(name);
    co_await NextFrame();
}

void GameScreen::Act(const std::string& name) {
    if (name == "Pause") {
        Pause(true);
    } else if (name == "Resume") {
        Pause(false);
    } else if (name == "Restart") {
        Restart();
    } else if (name == "Home") {
        if (AllStuff* stuff = Stuff()) SetShown(stuff->loading_Screen, true, "AllStuff", "loading_Screen");
    } else if (name == "Next") {
        Engine::Current().scenes.LoadScene("Level_Selection");
    } else if (name == "Rate") {
        Rate();
    } else if (name == "Later") {
        SetShown(gameWinScreen, true, "GameScreen", "gameWinScreen");
        SetShown(rateUs_Screen, false, "GameScreen", "rateUs_Screen");
    }
}

void GameScreen::Pause(bool paused) {
    if (AllStuff* stuff = Stuff()) SetShown(stuff->miniMap, !paused, "AllStuff", "miniMap");
    SetShown(pauseScreen, paused, "GameScreen", "pauseScreen");
    Engine::Current().clock.timeScale = paused ? 0.0f : 1.0f;
}

void GameScreen::Restart() {
    Engine& engine = Engine::Current();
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
    App::OpenURL(StoreLink());
    temp = 3;
    PlayerPrefs::SetInt("UserAccount", temp);
    Act("Later");
}
