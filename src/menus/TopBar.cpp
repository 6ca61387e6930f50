/*
 * Turns named button clicks into screen changes, ad requests and gold updates. A click passes from
 * ButtonClicked to the ButtonSequence routine, which waits and then goes to Back or Act; Back
 * picks its target from switchScene and isActiveExitScreen. The gold balance lives in PlayerPrefs,
 * and the fields here are copies taken for display. The registry's ref_Screen_Index carries the
 * wanted screen across a scene load: ScreenSwitch writes it and Start reads it in the next scene.
 */
#include "TopBar.h"

#include "MissionSelection.h"
#include "Truck_Selection.h"
#include "ads/AdNetwork.h"
#include "audio/AudioPlayer.h"
#include "core/GameController.h"
#include "core/Sequence.h"
#include "core/SoundController.h"
#include "core/StoreKeys.h"
#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/TypeTable.h"
#include "host/App.h"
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

GameController& Registry(Engine& engine) { return GameController::Instance(engine); }
}  // namespace

void TopBar::Awake() {
    Registry(engine()).ref_TopBar = this;
    temp = PlayerPrefs::GetInt(engine(), StoreKeys::DailyReward);
    // The first run stores 1, so later starts read a value above 0 and leave the panel closed.
    if (temp <= 0) {
        // The very first start of the menu opens the daily reward by itself.
        Sequence(*this).Show(&TopBar::dailyReward);
        temp = 1;
        PlayerPrefs::SetInt(engine(), StoreKeys::DailyReward, temp);
    }
}

void TopBar::Start() {
    const Sequence s(*this);
    // An index of 1, left by ScreenSwitch, opens the showroom with the back button; another value
    // opens the main menu. With switchScene set, none of these screens is touched and ac stays
    // unset, which AddCoins allows for.
    if (!switchScene) {
        if (Registry(engine()).ref_Screen_Index == 1) {
            s.Hide(&TopBar::mainMenu);
            s.Show(&TopBar::TruckSelection, &TopBar::backButton);
            s.Hide(&TopBar::ExitBtn);
        } else {
            s.Show(&TopBar::mainMenu);
        }
        ac = gameObject().GetComponent<AudioPlayer>();
    }
    coinValue = PlayerPrefs::GetInt(engine(), StoreKeys::Gold);
    ShowGold(coinValue);
}

void TopBar::OnEnable() {
    // The subscription is keyed by this component and its callback captures this, so OnDisable has
    // to remove it. Without an ad network both steps are skipped.
    if (AdNetwork* network = AdNetwork::Find(engine()))
        network->rewardedVideoCompleted.Add(*this, [this] { OnCashCalculate(); });
}

void TopBar::OnDisable() {
    if (AdNetwork* network = AdNetwork::Find(engine())) network->rewardedVideoCompleted.Remove(*this);
}

void TopBar::ButtonClicked(const std::string& data) { StartRoutine(ButtonSequence(data)); }

// The name is taken by value: the routine goes on after ButtonClicked has returned, when a
// reference to the caller's string could dangle. "Back" acts 0.1 + 0.2 = 0.3 s after the click.
Routine TopBar::ButtonSequence(std::string name) {
    if (SoundController* sounds = Sequence(*this).Need<SoundController>()) sounds->_BtnSound();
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
    const Sequence s(*this);
    if (name == "Gift") {
        // Over the showroom the panel needs the canvas drawn over the screen.
        GameObject* showroom = TruckSelection.Get();
        if (showroom && showroom->activeInHierarchy()) {
            if (Canvas* canvas = s.Need(&TopBar::MainCanvas)) canvas->renderMode = Canvas::RenderMode::Overlay;
        }
        s.Show(&TopBar::dailyReward);
    } else if (name == "HotGame") {
        if (developerPageLink.empty()) return DevLog::Error("TopBar: developerPageLink is absent");
        App::OpenURL(engine(), developerPageLink);
    } else if (name == "EndGame") {
        App::Quit(engine());
    } else if (name == "Exit") {
        // Back reads this flag to tell the quit confirmation from the showroom, since both show
        // the same back button.
        isActiveExitScreen = true;
        s.Show(&TopBar::ExitScreen);
        s.Hide(&TopBar::ExitBtn);
        s.Show(&TopBar::backButton);
        s.Hide(&TopBar::mainMenu);
    } else if (name == "BackToMenu") {
        s.Hide(&TopBar::ExitScreen);
    } else if (name == "Ad") {
        ShowRewardedVideo();
    } else if (name == "Setting") {
        OpenSetting();
    }
}

void TopBar::ShowRewardedVideo() {
    // In the editor the reward is paid directly. Elsewhere this only asks for a video, and the
    // gold comes later through the callback set in OnEnable.
    if (App::IsEditor()) return OnCashCalculate();
    if (!AdNetwork::Find(engine())) return DevLog::Warn("TopBar: there is no ads platform; no video is shown");
    WayfarerAdsHelperClass::ShowRewardedVideo(engine());
}

void TopBar::OpenSetting() {
    // The driving controls screen over mission selection, left by its own back button.
    const Sequence s(*this);
    if (!s.Need<MissionSelection>()) return;
    s.Hide(&MissionSelection::back1);
    s.Show(&MissionSelection::back2, &MissionSelection::vehicleControl_Screen);
    s.Hide(&MissionSelection::objectivePanel);
}

void TopBar::ScreenSwitch() {
    engine().scenes.LoadScene("Main_Menu");
    // Start of the next scene's bar reads this index, so it must be 1 before that Start runs.
    Registry(engine()).ref_Screen_Index = 1;
}

void TopBar::SwitchScreen() {
    const Sequence s(*this);
    s.Hide(&TopBar::TruckSelection);
    s.Show(&TopBar::mainMenu, &TopBar::ExitBtn);
    s.Hide(&TopBar::backButton);
    if (s.Need<Truck_Selection>()) s.Hide(&Truck_Selection::instructionPanel);
}

void TopBar::SwitchBackToMain() {
    isActiveExitScreen = false;
    const Sequence s(*this);
    s.Show(&TopBar::mainMenu, &TopBar::ExitBtn);
    s.Hide(&TopBar::backButton, &TopBar::ExitScreen);
}

// temp2 has to be read before AddInt changes the balance. With 500 stored, temp2 is 500 and coins
// becomes 800; the display shows 800, then AddCoins takes it through 0 to 70 and back to 800. The
// gold is stored before the count ends, so a count cut short loses only the animation.
void TopBar::OnCashCalculate() {
    StartRoutine(AddCoins());
    temp2 = PlayerPrefs::GetInt(engine(), StoreKeys::Gold);
    // Added to the balance stored now, held within 32 bits.
    coins = PlayerPrefs::AddInt(engine(), StoreKeys::Gold, videoReward);
    ShowGold(coins);
}

Routine TopBar::AddCoins() {
    // In scene-switch mode the bar has no audio player: the count-up runs silently.
    if (AudioPlayer* player = ac.Get()) {
        player->clip = countingSound;
        player->loop = true;
        player->Play();
    }
    // The bound is included, so there are 71 steps and 0.71 s of waits in all.
    for (int i = 0; i <= countUpTo; ++i) {
        co_await Wait(countStep);
        ShowGold(i);
    }
    // coins is read here rather than when the routine starts, so the display ends on the latest
    // balance even if another reward came in meanwhile.
    ShowGold(coins);
    if (AudioPlayer* player = ac.Get()) {
        player->loop = false;
        player->Stop();
    }
}

void TopBar::ShowGold(int32_t amount) {
    if (Text* text = Sequence(*this).Need(&TopBar::coin)) text->text = std::to_string(amount);
}
