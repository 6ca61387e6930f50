#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

#include <cstdint>
#include <string>

class Text;

// The screens that sit on top of the drive: pause, mission complete, mission failed,
// the rate-the-game panel, and the gold display of the driving screen. Every button
// of these screens calls `ButtonInput` with its name. Registers as the registry's
// `ref_GameScreen` when it starts.
class GameScreen : public Component {
public:
    Ref<Text> coinValue;  // gold on the driving screen; bonus payouts count on it
    Ref<GameObject> pauseScreen;
    Ref<GameObject> gameWinScreen;  // the same object as AllStuff.gameWin_Screen
    Ref<GameObject> gameOverScreen;
    Ref<GameObject> rateUs_Screen;  // the same object as AllStuff.Rate_Panel
    Ref<Text> failReason;           // why the mission was lost, on the mission-failed screen
    int32_t temp = 0;               // last rating stage written (3 after "Rate")
    int32_t totalCoins = 0;         // "Gold" when the screen started

    // This app's page in the store: the prefix followed by the app's package identifier.
    std::string storeLinkPrefix = "https://play.google.com/store/apps/details?id=";

    void Start() override;

    // Names: "Pause", "Resume", "Restart", "Home", "Next", "Rate", "Later"; others are
    // ignored. Plays the click and acts in the same frame.
    void ButtonInput(const std::string& name);
    std::string StoreLink() const;

private:
    Routine ButtonClicked(std::string name);
    void Act(const std::string& name);
    void Pause(bool paused);
    void Restart();
    void Rate();
};
