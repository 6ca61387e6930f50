#include "MenuPilot.h"

#include "core/GameController.h"
#include "core/SaveData.h"
#include "core/StoreKeys.h"
#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "menus/Truck_Selection.h"
#include "store/PlayerPrefs.h"
#include "ui/Button.h"

#include <fmt/format.h>

namespace {
constexpr double pressPause = 0.3;      // real seconds between two presses, as a quick player's
constexpr double lookAtNewScene = 0.5;  // real seconds
constexpr int days = 7;

const Truck_Selection* RegisteredShowroom(Engine& engine) {
    return GameController::Instance(engine).ref_TruckSelection.Get();
}
}  // namespace

void MenuPilot::Observe(int mission) {
    const Scene* scene = engine.scenes.activeScene();
    if (!scene) return;
    // A scene loaded since the last look (the bot was in a mission meanwhile, or
    // another menu scene came up).
    const bool away = engine.clock.frameCount != lastLook + 1;
    lastLook = engine.clock.frameCount;
    if (away || scene->name != sceneName) {
        // A new screen: a moment to look at it (and for it to start) before pressing.
        sceneName = scene->name;
        selectPressed = false;
        nextPress = engine.clock.unscaledTime + lookAtNewScene;
    }
    if (engine.clock.unscaledTime < nextPress) return;
    if (scene->name == "Consent") return Consent();
    if (scene->name == "Main_Menu") return MainMenu();
    if (scene->name == "Level_Selection") return LevelSelection(mission);
}

void MenuPilot::Consent() { Press("/Canvas/TermsPanel/YesButton"); }

void MenuPilot::MainMenu() {
    if (Press("/Canvas/TermsPanel/YesButton")) return;
    if (Up("/Canvas/DailyReward")) {
        if (!claimed && Up("/Canvas/DailyReward/RewardDialog/CongratsHeading")) {
            claimed = true;
            reward = PlayerPrefs::GetInt(engine, StoreKeys::Gold) - goldBeforePress;
        }
        if (Press("/Canvas/DailyReward/RewardDialog/OkButton")) return;
        if (!claimed && Up("/Canvas/DailyReward/ClaimText")) {
            for (int day = 1; day <= days; ++day) {
                if (Press(fmt::format("/Canvas/DailyReward/Days/Day{}", day))) return;
            }
        }
        Press("/Canvas/DailyReward/BackButton");
        return;
    }
    if (!claimed && !giftOpened && Up("/Canvas/MainMenu") && Press("/Canvas/TopBar/GiftButton")) {
        giftOpened = true;  // once: a reward not ready yet is not waited for
        return;
    }
    if (Up("/Canvas/Showroom")) return Showroom();
    Press("/Canvas/MainMenu/PlayButton");
}

void MenuPilot::Showroom() {
    const int buy = AffordableTruck();  // also refreshes the lock record seen
    if (purchaseFrom >= 0 && shownTruck >= 0 && static_cast<size_t>(shownTruck) < lastSeen.Locked.size() &&
        !lastSeen.Locked[shownTruck]) {
        // The purchase went through (it acts a moment after the press).
        spent += purchaseFrom - PlayerPrefs::GetInt(engine, StoreKeys::Gold);
        purchaseFrom = -1;
        ++bought;
        DevLog::Info("Autoplay: bought truck {}", shownTruck + 1);
    }
    const int truck = buy >= 0 ? buy : BestTruck();
    if (shownTruck != truck) {
        if (Press(fmt::format("/Canvas/Showroom/Truck{}", truck + 1))) shownTruck = truck;
        return;
    }
    if (buy >= 0) {
        if (Press("/Canvas/Showroom/PurchaseButton")) purchaseFrom = goldBeforePress;
        return;
    }
    Press("/Canvas/Showroom/SelectButton");
}

void MenuPilot::LevelSelection(int mission) {
    if (Up("/Canvas/LoadingScreen")) return;
    // Gold enough for the next truck: back to the showroom first.
    if (AffordableTruck() >= 0 && Press("/Canvas/TopBar/BackButton")) return;
    if (Up("/Canvas/Controls")) {
        selectPressed = false;
        Press("/Canvas/Controls/NextButton");
        return;
    }
    const std::string tile = fmt::format("/Canvas/MissionSelection/Missions/Content/Mission{}", mission);
    const GameController& registry = GameController::Instance(engine);
    if (registry.levelNum != mission - 1 || !Up(tile + "/Highlight")) {
        Press(tile);
        return;
    }
    // One "Select": it leads on to the controls screen or the loading screen.
    if (!selectPressed) selectPressed = Press("/Canvas/MissionSelection/SelectButton");
}

int MenuPilot::AffordableTruck() const {
    // The prices come from the showroom's record, as its price tags show them; outside
    // the showroom the stored record says which trucks are still locked.
    const Truck_Selection* showroom = RegisteredShowroom(engine);
    const SaveData* record = showroom && showroom->data ? showroom->data.get() : nullptr;
    if (record) lastSeen = record->Save;
    const int gold = PlayerPrefs::GetInt(engine, StoreKeys::Gold);
    for (size_t i = 0; i < lastSeen.Locked.size() && i < lastSeen.ItemsAmount.size(); ++i) {
        if (lastSeen.Locked[i]) return gold >= lastSeen.ItemsAmount[i] ? static_cast<int>(i) : -1;
    }
    return -1;
}

int MenuPilot::BestTruck() const {
    const Truck_Selection* showroom = RegisteredShowroom(engine);
    const SaveData* record = showroom && showroom->data ? showroom->data.get() : nullptr;
    int best = 0;
    if (!record) return best;
    for (size_t i = 0; i < record->Save.Locked.size(); ++i) {
        if (!record->Save.Locked[i]) best = static_cast<int>(i);
    }
    return best;
}

bool MenuPilot::Up(const std::string& path) const {
    const GameObject* object = engine.FindByPath(path);
    return object && object->activeInHierarchy();
}

bool MenuPilot::Press(const std::string& path) {
    GameObject* object = engine.FindByPath(path);
    Button* button = object ? object->GetComponent<Button>() : nullptr;
    if (!button || !button->IsClickable()) return false;
    goldBeforePress = PlayerPrefs::GetInt(engine, StoreKeys::Gold);
    if (!button->Click()) return false;
    pressed = path;
    DevLog::Info("Autoplay: pressed {}", path);
    nextPress = engine.clock.unscaledTime + pressPause;
    return true;
}
