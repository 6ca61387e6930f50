#include "TopBar.h"

#include "MissionSelection.h"
#include "Truck_Selection.h"
#include "ads/AdNetwork.h"
#include "app/App.h"
#include "audio/AudioPlayer.h"
#include "core/GameController.h"
#include "core/SceneContent.h"
#include "core/SoundController.h"
#include "core/StoreKeys.h"
#include "driving/SetShown.h"
#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/TypeTable.h"
#include "services/WayfarerAdsHelperClass.h"
#include "store/PlayerPrefs.h"
#include "ui/Canvas.h"
#include "ui/Text.h"

namespace {
const auto table = TypeTable<TopBar>("TopBar")
                       .Field("MainCanvas", &TopBar::MainCanvas)
                       .Field("mainMenu", &TopBar::mainMenu)
                       .Field("TruckSelection", &TopBar::TruckSelection)
                       .Field("backButton", &TopBar::backButton)
                       .Field("dailyReward", &TopBar::dailyReward)
                       .Field("ExitScreen", &TopBar::ExitScreen)
                       .Field("ExitBtn", &TopBar::ExitBtn)
                       .Field("coin", &TopBar::coin)
                       .Field("switchScene", &TopBar::switchScene)
                       .Field("countingSound", &TopBar::countingSound)
                       .Field("developerPageLink", &TopBar::developerPageLink)
                       .Reading("isActiveExitScreen", &TopBar::isActiveExitScreen)
                       .Reading("coinValue", &TopBar::coinValue)
                       .Reading("temp", &TopBar::temp)
                       .Reading("temp2", &TopBar::temp2)
                       .Reading("coins", &TopBar::coins)
                       .Reading("ac", &TopBar::ac)
                       .Operation("ButtonClicked", &TopBar::ButtonClicked)
                       .Operation("OnCashCalculate", &TopBar::OnCashCalculate);

constexpr const char* self = "TopBar";

GameController& Registry() { return Singleton<GameController>::Instance(); }

void Show(const Ref<GameObject>& object, bool shown, const char* field) { SetShown(object, shown, self, field); }
}  // namespace

void TopBar::Awake() {
    Registry().ref_TopBar = this;
    temp = PlayerPrefs::GetInt(StoreKeys::DailyReward);
    if (temp <= 0) {
        // The very first start of the menu opens the daily reward by itself.
        Show(dailyReward, true, "dailyReward");
        temp = 1;
        PlayerPrefs::SetInt(StoreKeys::DailyReward, temp);
    }
}

void TopBar::Start() {
    if (!switchScene) {
        if (Registry().ref_Screen_Index == 1) {
            Show(mainMenu, false, "mainMenu");
            Show(TruckSelection, true, "TruckSelection");
            Show(backButton, true, "backButton");
            Show(ExitBtn, false, "ExitBtn");
        } else {
            Show(mainMenu, true, "mainMenu");
        }
        ac = gameObject().GetComponent<AudioPlayer>();
    }
    coinValue = PlayerPrefs::GetInt(StoreKeys::Gold);
    ShowGold(coinValue);
}

void TopBar::OnEnable() {
    if (AdNetwork* network = AdNetwork::Find()) network->rewardedVideoCompleted.Add(*this, [this] { OnCashCalculate(); });
}

void TopBar::OnDisable() {
    if (AdNetwork* network = AdNetwork::Find()) network->rewardedVideoCompleted.Remove(*this);
}

void TopBar::ButtonClicked(const std::string& data) { StartRoutine(ButtonSequence(data)); }

Routine TopBar::ButtonSequence(std::string name) {
    if (SoundController* sounds = SceneContent::Require(Registry().ref_soundController, self, "ref_soundController")) {
        sounds->_BtnSound();
    }
    co_await Wait(buttonDelay);
    if (name == "Back") {
        co_await Wait(backDelay);
        Back();
    } else {
        Act(name);
    }
}

void TopBar::Back() {
    if (switchScene) {
        ScreenSwitch();
    } else if (isActiveExitScreen) {
        SwitchBackToMain();
    } else {
        SwitchScreen();
    }
}

void TopBar::Act(const std::string& name) {
    if (name == "Gift") {
        // Over the showroom the panel needs the canvas drawn over the screen.
        GameObject* showroom = TruckSelection.Get();
        if (showroom && showroom->activeInHierarchy()) {
            if (Canvas* canvas = SceneContent::Require(MainCanvas, self, "MainCanvas")) {
                canvas->renderMode = Canvas::RenderMode::Overlay;
            }
        }
        Show(dailyReward, true, "dailyReward");
    } else if (name == "HotGame") {
        if (developerPageLink.empty()) return SceneContent::Missing(self, "developerPageLink");
        App::OpenURL(developerPageLink);
    } else if (name == "EndGame") {
        App::Quit();
    } else if (name == "Exit") {
        isActiveExitScreen = true;
        Show(ExitScreen, true, "ExitScreen");
        Show(ExitBtn, false, "ExitBtn");
        Show(backButton, true, "backButton");
        Show(mainMenu, false, "mainMenu");
    } else if (name == "BackToMenu") {
        Show(ExitScreen, false, "ExitScreen");
    } else if (name == "Ad") {
        ShowRewardedVideo();
    } else if (name == "Setting") {
        OpenSetting();
    }
}

void TopBar::ShowRewardedVideo() {
    if (App::IsEditor()) return OnCashCalculate();
    if (!AdNetwork::Find()) return DevLog::Warn("TopBar: there is no ads platform; no video is shown");
    WayfarerAdsHelperClass::ShowRewardedVideo();
}

void TopBar::OpenSetting() {
    MissionSelection* missions = SceneContent::Require(Registry().ref_MissionSelection, self, "ref_MissionSelection");
    if (!missions) return;
    SetShown(missions->back1, false, "MissionSelection", "back1");
    SetShown(missions->back2, true, "MissionSelection", "back2");
    SetShown(missions->vehicleControl_Screen, true, "MissionSelection", "vehicleControl_Screen");
    SetShown(missions->objectivePanel, false, "MissionSelection", "objectivePanel");
}

void TopBar::ScreenSwitch() {
    Engine::Current().scenes.LoadScene("Main_Menu");
    Registry().ref_Screen_Index = 1;
}

void TopBar::SwitchScreen() {
    Show(TruckSelection, false, "TruckSelection");
    Show(mainMenu, true, "mainMenu");
    Show(ExitBtn, true, "ExitBtn");
    Show(backButton, false, "backButton");
    if (Truck_Selection* showroom = SceneContent::Require(Registry().ref_TruckSelection, self, "ref_TruckSelection")) {
        SetShown(showroom->instructionPanel, false, "Truck_Selection", "instructionPanel");
    }
}

void TopBar::SwitchBackToMain() {
    isActiveExitScreen = false;
    Show(mainMenu, true, "mainMenu");
    Show(ExitBtn, true, "ExitBtn");
    Show(backButton, false, "backButton");
    Show(ExitScreen, false, "ExitScreen");
}

void TopBar::OnCashCalculate() {
    StartRoutine(AddCoins());
    temp2 = PlayerPrefs::GetInt(StoreKeys::Gold);
    // Added to the balance stored now, held within 32 bits.
    coins = PlayerPrefs::AddInt(StoreKeys::Gold, videoReward);
    ShowGold(coins);
}

Routine TopBar::AddCoins() {
    // In scene-switch mode the bar has no audio player: the count-up runs silently.
    if (AudioPlayer* player = ac.Get()) {
        player->clip = countingSound;
        player->loop = true;
        player->Play();
    }
    for (int i = 0; i <= countUpTo; ++i) {
        co_await Wait(countStep);
        ShowGold(i);
    }
    ShowGold(coins);
    if (AudioPlayer* player = ac.Get()) {
        player->loop = false;
        player->Stop();
    }
}

void TopBar::ShowGold(int32_t amount) {
    if (Text* text = SceneContent::Require(coin, self, "coin")) text->text = std::to_string(amount);
}
