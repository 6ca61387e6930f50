#pragma once
#include "core/SelectorSave.h"

#include <string>

class Engine;

// The bot in the menu scenes: after every frame it looks at which screen is up and
// presses the button a player would, by its scene path, one press at a time with a
// short pause between presses. It answers the consent question "yes", claims the
// daily reward once, picks the truck in the showroom (buying the next one as soon as
// the gold covers its price), then picks the next mission's tile, "Select", and
// passes the driving controls screen with "Next".
class MenuPilot {
public:
    explicit MenuPilot(Engine& engine) : engine(engine) {}

    // `mission` (1..10) is the one to pick next.
    void Observe(int mission);

    bool rewardClaimed() const { return claimed; }
    int trucksBought() const { return bought; }
    // Gold the daily reward paid, and gold spent on trucks, as the stored balance showed.
    int rewardGold() const { return reward; }
    int spentGold() const { return spent; }
    // The last button pressed, for a failure report.
    const std::string& lastPress() const { return pressed; }

private:
    void Consent();
    void MainMenu();
    void Showroom();
    void LevelSelection(int mission);
    // The next locked truck when the stored gold covers its price, else -1.
    int AffordableTruck() const;
    // The highest unlocked truck.
    int BestTruck() const;
    // Presses the button at `path` when it can be pressed now.
    bool Press(const std::string& path);
    bool Up(const std::string& path) const;

    Engine& engine;
    double nextPress = 0.0;   // real time before which it does not press again
    std::string sceneName;    // the scene it last looked at
    long long lastLook = -2;  // the frame of its last look
    bool claimed = false;
    bool giftOpened = false;
    bool selectPressed = false;  // in this scene, until the controls screen shows
    int bought = 0;
    int reward = 0, spent = 0;
    int goldBeforePress = 0;
    int purchaseFrom = -1;          // gold when "Purchase" was pressed, until the truck shows unlocked
    int shownTruck = -1;            // the truck button last pressed in the showroom
    mutable SelectorSave lastSeen;  // the showroom's lock record and prices, as last seen
    std::string pressed;
};
