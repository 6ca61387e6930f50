/*
 * Logs the game's analytics events from one constant table of rows. While the program's statics
 * are initialised, each row is registered as an action under its operation string, so triggering
 * that operation on a component runs Report with the row. Report drops a gated row while
 * InitSuccessful is false; otherwise it has EventName join prefix, number and suffix, and passes
 * the result to the analytics service. Level numbers are read at the moment of the call, so one
 * row gives different names as the level state moves on. Awake fills the engine's singleton slot
 * that FireBaseListener_ins reads.
 */
#include "FireBaseListener.h"

#include "analytics/AnalyticsService.h"
#include "core/GameController.h"
#include "core/SingletonManager.h"
#include "core/StoreKeys.h"
#include "engine/TypeTable.h"
#include "store/PlayerPrefs.h"

namespace {
using Number = FireBaseListener::Number;
using Entry = FireBaseListener::Entry;

// The prefix is the whole event name here. The suffix is an empty string rather than null, because
// EventName appends it for every row and appending a null pointer to a std::string is undefined.
constexpr Entry Fixed(const char* operation, const char* name) { return {operation, name, Number::None, "", false}; }
constexpr Entry Gated(const char* operation, const char* name) { return {operation, name, Number::None, "", true}; }
// Nothing is inserted between the parts, so the prefix and suffix must bring their own spaces and
// underscores. With levelNum 4, "Level_", LPlusOne and "_Paused" give "Level_5_Paused". Rows made
// here are not gated.
constexpr Entry Numbered(const char* operation, const char* prefix, Number number, const char* suffix = "") {
    return {operation, prefix, number, suffix, false};
}

// Every event the game reports, by the operation that logs it.
constexpr Entry catalogue[] = {
    Fixed("UserConsent_Panel_Opened", "UserConsent_Panel_Opened"),
    Fixed("UserConsent_Panel_Closed", "UserConsent_Panel_Closed"),
    Fixed("UserConsentYes_BtnClick", "UserConsent_Panel_Yes_BtnClick"),
    Fixed("UserConsentNo_BtnClick", "UserConsent_Panel_No_BtnClick"),
    Fixed("MoreApps_BtnClick", "MainMenu_MoreApps_BtnClick"),
    Fixed("RateUs_BtnClick", "MainMenu_RateUs_BtnClick"),
    Fixed("PrivacyBtnClick", "MainMenu_PrivacyPolicy_BtnClick"),
    Fixed("MenuScreenOpen", "MainMenu_Screen_Opened"),
    Fixed("MenuScreenClose", "MainMenu_Screen_Closed"),
    Fixed("Exit_Panel_Opened", "MainMenu_Exit_Panel_Opened"),
    Fixed("Exit_Panel_Closed", "MainMenu_Exit_Panel_Closed"),
    Fixed("Exit_Panel_Yes_BtnClick", "MainMenu_Exit_Panel_Yes_BtnClick"),
    Fixed("Exit_Panel_No_BtnClick", "MainMenu_Exit_Panel_No_BtnClick"),
    Fixed("TruckSelectionOpen", "TruckSelection_Screen_Opened"),
    Fixed("TruckSelectionClose", "TruckSelection_Screen_Closed"),
    Fixed("TrainSelectionOpen", "TruckSelection_Screen_Opened"),
    Fixed("TrainSelectionClose", "TruckSelection_Screen_Closed"),
    Fixed("HeliSelectionOpen", "HeliSelection_Screen_Opened"),
    Fixed("HeliSelectionClose", "HeliSelection_Screen_Closed"),
    Fixed("RoboSelectionOpen", "RoboSelection_Screen_Opened"),
    Fixed("RoboSelectionClose", "RoboSelection_Screen_Closed"),
    Fixed("LevelSelectionOpen", "LevelSelection_Screen_Opened"),
    Fixed("LevelSelectionClose", "LevelSelection_Screen_Closed"),
    Fixed("ShopSceenOpen", "Shop_Screen_Opened"),
    Fixed("ShopSceenClose", "Shop_Screen_Closed"),
    Fixed("Revive_Panel_Yes_BtnClick", "GamePlay_Revive_Panel_Yes_BtnClick"),
    Fixed("Revive_Panel_Timeup", "GamePlay_Revive_Panel_TimeUp"),

    Gated("DoubleReward_Panel_Opened", "GameOver_DoubleReward_Panel_Opened"),
    Gated("DoubleReward_Panel_Closed", "GameOver_DoubleReward_Panel_Closed"),
    Gated("DoubleReward_Panel_Yes_BtnClick", "GameOver_DoubleReward_Yes_BtnClick"),
    Gated("DoubleReward_Panel_Timeup", "GameOver_DoubleReward_TimeUp"),
    Gated("RateUs_Panel_Opened", "GameOver_RateUs_Panel_Opened"),
    Gated("RateUs_Panel_Closed", "GameOver_RateUs_Panel_Closed"),
    Gated("RateUs_Panel_Yes_BtnClick", "GameOver_RateUs_Panel_Rate_BtnClick"),
    Gated("RateUs_Panel_Cancel_BtnClick", "GameOver_RateUs_Panel_Cancel_BtnClick"),

    Numbered("GamePlayLoading_Screen_Opened", "GamePlay_Loading_Panel_Opened: Level No ", Number::S),
    Numbered("GamePlayLoading_Screen_Closed", "GamePlay_Loading_Panel_Closed: Level No ", Number::S),
    Numbered("Revive_Panel_Opened", "GamePlay_Revive_Panel_Opened: Level No ", Number::S),
    Numbered("Revive_Panel_Closed", "GamePlay_Revive_Panel_Closed: Level No ", Number::S),
    Numbered("GamePlay_Scene_Opened", "Level_", Number::LPlusOne, "_Started"),
    Numbered("GamePlay_Scene_Closed", "GamePlay_Scene_Closed: Level No ", Number::L),
    Numbered("Gameplay_Pause_BtnClick", "GamePlay_Scene_Pause_BtnClick: Level No ", Number::LPlusOne),
    Numbered("Pause_Panel_Opened", "Level_", Number::LPlusOne, "_Paused"),
    Numbered("Pause_Panel_Closed", "Level_", Number::LPlusOne, "_Paused_Closed"),
    // After a win the finish has already moved `levelNum` on to the next level.
    Numbered("LevelComplete_Panel_Opened", "Level_", Number::L, "_Complete"),
    Numbered("LevelComplete_Panel_Closed", "Level_", Number::L, "_Complete_Panel_Close"),
    Numbered("LevelFailed_Panel_Opened", "Level_", Number::LPlusOne, "_Failed"),
    Numbered("LevelFailed_Panel_Closed", "Level_", Number::LPlusOne, "_Fail_Panel_Close"),
};

// The bool exists only so that the lambda runs during static initialisation; its value carries
// nothing.
const bool table = [] {
    TypeTable<FireBaseListener> t("FireBaseListener");
    t.Field("InitSuccessful", &FireBaseListener::InitSuccessful);
    // The loop variable must stay a reference: the action below captures it by reference and runs
    // long after the loop, which works because it then refers to the table row itself, and that
    // has static storage. A copy per turn would be left dangling.
    for (const Entry& entry : catalogue) {
        t.Action<>(entry.operation,
                   std::function<void(FireBaseListener&)>([&entry](FireBaseListener& self) { self.Report(entry); }));
    }
    return true;
}();
}  // namespace

// The cast relies on the slot for this type holding a FireBaseListener, which is what Awake stores
// there.
FireBaseListener* FireBaseListener::FireBaseListener_ins(Engine& engine) {
    return static_cast<FireBaseListener*>(SingletonManager::Of(engine).Slot<FireBaseListener>().Get());
}

// The slot is assigned without looking at what it holds, so a second listener in the same engine
// takes over from the first.
void FireBaseListener::Awake() { SingletonManager::Of(engine()).Slot<FireBaseListener>() = this; }

// Needs no listener and logs nothing, so a name can be built on its own. The level index is
// fetched before the kind of number is looked at, so even a row without a number goes through
// GameController::Instance.
std::string FireBaseListener::EventName(Engine& engine, const Entry& entry) {
    // Taken in 64 bits, so that L + 1 of the largest index does not wrap round.
    const long long levelNum = GameController::Instance(engine).levelNum;
    std::string name = entry.prefix;
    switch (entry.number) {
        case Number::None:
            break;
        // Used where the index has already moved on. A level played at levelNum 4 starts as
        // "Level_5_Started" through LPlusOne; the win raises levelNum to 5, and "Level_5_Complete"
        // comes from L, so both events name the same level.
        case Number::L:
            name += std::to_string(levelNum);
            break;
        case Number::LPlusOne:
            name += std::to_string(levelNum + 1);
            break;
        // This number comes from the player's stored value, not from levelNum, and is written
        // without adding one, so the two sources can differ at the same moment.
        case Number::S:
            name += std::to_string(PlayerPrefs::GetInt(engine, StoreKeys::Level));
            break;
    }
    return name + entry.suffix;
}

void FireBaseListener::Report(const Entry& entry) const {
    // The gate is tested before the name is built, so a dropped event reads neither the level
    // index nor the store. Rows that are not gated are logged whatever InitSuccessful says.
    if (entry.gated && !InitSuccessful) return;
    AnalyticsService::LogEvent(engine(), EventName(engine(), entry));
}
