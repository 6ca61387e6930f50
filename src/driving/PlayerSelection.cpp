/*
 * Chooses the player's truck, feeds the speed readout and runs two bonus objectives, one for
 * holding a steady speed and one for driving without damage. Awake finds the truck and Start takes
 * its controller, so they depend on that order. Arming an objective sets its duration and flag;
 * Update then samples the speed once a frame into temp, by which SteadySpeed and CrashFree both
 * judge. Each clears its flag once decided, so one arming pays at most once, through the shared
 * Payout routine.
 */
#include "PlayerSelection.h"

#include "GameScreen.h"
#include "Truck_Health.h"
#include "core/AllStuff.h"
#include "core/Sequence.h"
#include "core/SequenceSteps.h"
#include "core/StoreKeys.h"
#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/TypeTable.h"
#include "store/PlayerPrefs.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "vehicle/VehicleController.h"

#include <string>

namespace {
const auto table = TypeTable<PlayerSelection>("PlayerSelection")
                       .Field("containers", &PlayerSelection::containers)
                       .Field("speedMeter", &PlayerSelection::speedMeter)
                       .Field("maxSpeed", &PlayerSelection::maxSpeed)
                       .Field("completedTask", &PlayerSelection::completedTask)
                       .Field("useTimeReward", &PlayerSelection::useTimeReward)
                       .Field("useCrashReward", &PlayerSelection::useCrashReward)
                       .Field("rewardTime", &PlayerSelection::rewardTime)
                       .Field("crashConsTime", &PlayerSelection::crashConsTime)
                       .Field("amountToAdd", &PlayerSelection::amountToAdd)
                       .Field("addAmount", &PlayerSelection::addAmount)
                       .Reading("playerNum", &PlayerSelection::playerNum)
                       .Reading("activePlayer", &PlayerSelection::activePlayer)
                       .Reading("speedIncrement", &PlayerSelection::speedIncrement)
                       .Reading("temp", &PlayerSelection::temp)
                       .Reading("previousSpeed", &PlayerSelection::previousSpeed)
                       .Reading("timer", &PlayerSelection::timer)
                       .Reading("timer2", &PlayerSelection::timer2)
                       .Reading("crashValue", &PlayerSelection::crashValue)
                       .Reading("coinValue", &PlayerSelection::coinValue)
                       .Reading("v3", &PlayerSelection::v3)
                       .Reading("truck_Health", &PlayerSelection::truck_Health)
                       .Property<bool>(
                           "enabled", [](const PlayerSelection& p) { return p.enabled(); },
                           [](PlayerSelection& p, bool on) { p.SetEnabled(on); })
                       .Operation("SetPlayer", &PlayerSelection::SetPlayer)
                       .Operation("StartSpeedReward", &PlayerSelection::StartSpeedReward)
                       .Operation("StartCrashReward", &PlayerSelection::StartCrashReward)
                       .Order(-90);  // registered before the level scripts read it

constexpr const char* congratulation =
    "Congradulation! you have completed the given objective. Cash have been added to your account";

// The sequence vocabulary's steps on the player's truck and its bonus objectives.
const bool truckSteps = [] {
    // Runs as the initialiser of truckSteps, which installs both steps at start-up without an
    // explicit call.
    SequenceSteps& steps = SequenceSteps::Registered();
    steps.truckContainer = [](const Sequence& s) -> GameObject* {
        PlayerSelection* player = s.Need<PlayerSelection>();
        // Containers are indexed by the same number as the trucks, so the list must follow the
        // order of the child objects.
        return player ? s.Element(&PlayerSelection::containers, player->playerNum) : nullptr;
    };
    steps.bonusObjectives = [](const Sequence& s, float speedSeconds, int32_t speedGold, float crashSeconds,
                               int32_t crashGold) {
        PlayerSelection* player = s.Need<PlayerSelection>();
        if (!player) return;
        // Arming before setting the gold is fine here: the amounts are read only when a payout
        // starts, and that happens from Update. If the crash objective cannot be armed, its amount
        // is stored but does not lead to a payout by itself.
        player->StartSpeedReward(speedSeconds);
        player->amountToAdd = speedGold;
        player->StartCrashReward(crashSeconds);
        player->addAmount = crashGold;
    };
    return true;
}();
}  // namespace

void PlayerSelection::Awake() {
    GameController::Instance(engine()).ref_PlayerSelection = this;
    SetPlayer();
    // The truck stays hidden until its mission hands it over: search hidden objects too.
    if (GameObject* truck = activePlayer.Get()) truck_Health = truck->GetComponentInChildren<Truck_Health>(true);
}

void PlayerSelection::Start() {
    // Looks on the truck object itself, not its children. Without a controller Update returns at
    // once, so neither the readout nor the objectives run.
    if (GameObject* truck = activePlayer.Get()) v3 = truck->GetComponent<VehicleController>();
    Sequence(*this).Need(&PlayerSelection::v3);
}

void PlayerSelection::SetPlayer() {
    playerNum = PlayerPrefs::GetInt(engine(), StoreKeys::PlayerData, 0);
    activePlayer = Sequence(*this).Child(playerNum, &PlayerSelection::activePlayer);
}

// The timer needs no reset here, because SteadySpeed holds it at zero while the flag is off.
// Arming again during a run changes the target time and keeps the time already counted.
void PlayerSelection::StartSpeedReward(float timeDuration) {
    rewardTime = timeDuration;
    useTimeReward = true;
}

void PlayerSelection::StartCrashReward(float timePeriod) {
    Truck_Health* health = Sequence(*this).Need(&PlayerSelection::truck_Health);
    Image* gauge = health ? Sequence(*health).Need(&Truck_Health::crashImg) : nullptr;
    // Without a gauge there is no baseline to compare with, so nothing is changed and the
    // objective is not armed.
    if (!gauge) return;
    crashConsTime = timePeriod;
    // The fill at this moment is the baseline, so damage taken before arming does not count
    // against the player.
    crashValue = gauge->fillAmount();
    useCrashReward = true;
}

void PlayerSelection::Update() {
    VehicleController* vehicle = v3.Get();
    if (!vehicle) return;  // reported at start
    const float speed = vehicle->speedKmh();
    if (speed > maxSpeed) maxSpeed = speed;
    // The fraction is cut off, and both the readout and the steady-speed test build on the result.
    // At 50.9 km/h temp is 50 and the meter shows 150, so the display moves in steps of 3;
    // maxSpeed keeps the uncut value.
    temp = static_cast<int32_t>(speed);
    speedIncrement = temp * 3;
    if (Text* meter = speedMeter.Get()) {
        meter->text = std::to_string(speedIncrement);
    } else if (!speedMeterReported) {
        Sequence(*this).Need(&PlayerSelection::speedMeter);  // once, not every frame
        speedMeterReported = true;
    }

    const float frameTime = engine().clock.frameTime;
    SteadySpeed(frameTime);
    CrashFree(frameTime);
}

void PlayerSelection::SteadySpeed(float frameTime) {
    // A whole speed of 1 or less counts as standing and throws away the time gathered so far.
    if (temp <= 1 || !useTimeReward) {
        timer = 0.0f;
        return;
    }
    // Steady means the same whole km/h from frame to frame: 40.1 and 40.8 are one run. With a
    // target of 5 s, 3 s at 40 followed by 41 starts a new run, whose timer begins with the
    // current frame's time.
    if (temp == previousSpeed) {
        timer += frameTime;
    } else {
        previousSpeed = temp;
        timer = frameTime;
    }
    if (timer >= rewardTime) {
        DevLog::Info("Speed reward achieve");
        StartRoutine(ShowSpeedReward());
        // Cleared in the frame that starts the payout; otherwise the next Update would start
        // another.
        useTimeReward = false;
    }
}

void PlayerSelection::CrashFree(float frameTime) {
    // Stopping restarts the clock, so the crash-free time has to be driven in one go. The baseline
    // stays, and damage taken while standing is found on the next moving frame.
    if (!useCrashReward || temp <= 1) {
        timer2 = 0.0f;
        return;
    }
    timer2 += frameTime;
    // An exact comparison, so a change of the fill in either direction ends the objective. It is
    // tested before the time, which means a hit in the very frame the time runs out still loses
    // the reward.
    if (DamageFill() != crashValue) {
        DevLog::Info("You can not achieve objectives");
        useCrashReward = false;
    } else if (timer2 >= crashConsTime) {
        StartRoutine(ShowCrashReward());
        DevLog::Info("Crash Reward Achieve");
        useCrashReward = false;
    }
}

float PlayerSelection::DamageFill() const {
    // A gauge gone since arming counts as unchanged health: the objective can still pay.
    const Truck_Health* health = truck_Health.Get();
    const Image* gauge = health ? health->crashImg.Get() : nullptr;
    return gauge ? gauge->fillAmount() : crashValue;
}

// The amount is passed by value, so arming a new objective does not alter a payout that is already
// counting.
Routine PlayerSelection::ShowSpeedReward() { co_await StartRoutine(Payout(amountToAdd)); }
Routine PlayerSelection::ShowCrashReward() { co_await StartRoutine(Payout(addAmount)); }

// Real-time waits: a pause does not hold a payout. The gold is added to the balance
// stored at the moment of writing, so overlapping payouts keep each other's amounts.
Routine PlayerSelection::Payout(int32_t amount) {
    const Sequence s(*this);
    if (Text* message = s.Need(&AllStuff::objectives_txt)) {
        message->gameObject().SetActive(true);
        message->text = congratulation;
    }
    // The starting point for the count on screen only; the store is not written until the count is
    // over.
    coinValue = PlayerPrefs::GetInt(engine(), StoreKeys::Gold, 0);
    // Counted up as the store will hold it: at the 32-bit limit the display stops there.
    for (int64_t i = 0; i <= amount; ++i) {
        // One wait for each value shown, the starting one included. With 200 gold and an amount of
        // 3 the display goes 200, 201, 202, 203 and takes about 0.4 s, so the duration grows with
        // the amount. The sum is formed in 64 bits, so Held receives it before any overflow.
        co_await WaitReal(0.1f);
        WriteCoins(PlayerPrefs::Held(coinValue + i));
    }
    // The balance that comes back replaces the counted value, so gold added elsewhere during the
    // count shows up now.
    coinValue = PlayerPrefs::AddInt(engine(), StoreKeys::Gold, amount);
    WriteCoins(coinValue);
    co_await WaitReal(1.0f);
    // Looked up afresh, not kept from above, because the text may have gone during the waits.
    if (Text* message = s.Need(&AllStuff::objectives_txt)) message->gameObject().SetActive(false);
}

void PlayerSelection::WriteCoins(int32_t value) const {
    // The display is found again on every call for the same reason; without one the number is not
    // shown, but the payout goes on.
    if (Text* display = Sequence(*this).Need(&GameScreen::coinValue)) display->text = std::to_string(value);
}
