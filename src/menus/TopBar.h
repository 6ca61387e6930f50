#pragma once
#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

#include <cstdint>
#include <string>

class AudioPlayer;
class Canvas;
class Text;

// The bar above the menus: the gold display and the back, exit, gift, settings and
// watch-a-video-for-gold buttons. In "Main_Menu" it switches between the main menu,
// the showroom and the quit confirmation; in "Level_Selection" (`switchScene`) its
// back button returns to "Main_Menu" opening on the showroom. Registers as the
// registry's `ref_TopBar` when its object is created, and opens the daily reward by
// itself on the very first start ("DailyReward"). While enabled it hears completed
// rewarded videos: each adds 300 gold to the stored balance at once, while the
// display counts 0 to 70 and then shows the new balance. Button actions come 0.1 s
// of game time after the click ("Back" 0.2 s after that).
class TopBar : public Component {
public:
    Ref<Canvas> MainCanvas;
    Ref<GameObject> mainMenu;
    Ref<GameObject> TruckSelection;  // the showroom screen
    Ref<GameObject> backButton;
    Ref<GameObject> dailyReward;
    Ref<GameObject> ExitScreen;  // the quit confirmation
    Ref<GameObject> ExitBtn;
    Ref<Text> coin;            // the gold display
    bool switchScene = false;  // the bar of "Level_Selection"
    bool isActiveExitScreen = false;
    int32_t coinValue = 0;          // "Gold" when the bar started
    int32_t temp = 0;               // "DailyReward" as read when created
    int32_t temp2 = 0;              // gold before a video reward
    int32_t coins = 0;              // ... and after it
    Ref<AudioPlayer> ac;            // the bar's audio player; none in scene-switch mode
    AudioClipRef countingSound;     // loops while a video reward counts
    std::string developerPageLink;  // the maker's page in the store ("HotGame")

    static constexpr float buttonDelay = 0.1f;  // seconds from click to action
    static constexpr float backDelay = 0.2f;    // further seconds before "Back" acts
    static constexpr int32_t videoReward = 300;
    static constexpr int countUpTo = 70;
    static constexpr float countStep = 0.01f;  // seconds per counted number

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // "Gift", "HotGame", "EndGame", "Exit", "BackToMenu", "Ad", "Setting", "Back";
    // other names are ignored.
    void ButtonClicked(const std::string& data);
    // A completed rewarded video: 300 gold, stored at once, counted up on the display.
    void OnCashCalculate();
    // Loads "Main_Menu" to open on the showroom.
    void ScreenSwitch();
    // Closes the showroom, back to the main menu.
    void SwitchScreen();
    // Closes the quit confirmation, back to the main menu.
    void SwitchBackToMain();
    // Shows `amount` on the gold display.
    void ShowGold(int32_t amount);

private:
    Routine ButtonSequence(std::string name);
    Routine AddCoins();
    void Act(const std::string& name);
    void Back();
    void OpenSetting();
    void ShowRewardedVideo();
};
