#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <cstdint>
#include <vector>

class Text;
class Truck_Health;
class VehicleController;

// The player's truck: picks the model chosen in the showroom (child `playerNum` of this
// object), shows the speed readout (three times the km/h value), keeps the top speed
// and the task points for the reward tally, and runs the two bonus objectives a level
// script arms: hold one whole-number speed for `rewardTime` seconds, and drive
// `crashConsTime` seconds (at 2 km/h or more) without damage. Each pays its gold at
// once, counted up on the driving screen in real time. Registers as the registry's
// `ref_PlayerSelection` when its object is created.
class PlayerSelection : public Component {
public:
    int32_t playerNum = 0;                    // selected model, from "PlayerData"
    Ref<GameObject> activePlayer;             // child number playerNum
    std::vector<Ref<GameObject>> containers;  // tank trailer of each model
    bool useTimeReward = false;               // the steady-speed objective runs
    bool useCrashReward = false;              // the crash-free objective runs
    Ref<VehicleController> v3;
    float maxSpeed = 30.0f;      // km/h, top speed of this mission
    int32_t completedTask = 0;   // task points (30 per stop or finish)
    int32_t speedIncrement = 0;  // value on the speed readout
    Ref<Text> speedMeter;
    int32_t temp = 0;             // this frame's whole-number km/h
    int32_t previousSpeed = 0;    // whole-number speed being held
    float timer = 0.0f;           // seconds at previousSpeed
    float rewardTime = 5.0f;      // seconds the speed must hold
    float timer2 = 0.0f;          // seconds driven without damage
    float crashConsTime = 20.0f;  // seconds to drive without damage
    float crashValue = 0.0f;      // damage gauge fill when armed
    int32_t amountToAdd = 0;      // gold of the steady-speed objective
    int32_t addAmount = 0;        // gold of the crash-free objective
    int32_t coinValue = 0;        // "Gold" at the start of a payout count
    Ref<Truck_Health> truck_Health;

    void Awake() override;
    void Start() override;
    void Update() override;

    // playerNum := stored "PlayerData"; activePlayer := that child. Does not show or hide it.
    void SetPlayer();
    void StartSpeedReward(float timeDuration);
    void StartCrashReward(float timePeriod);

private:
    void SteadySpeed(float frameTime);
    void CrashFree(float frameTime);
    float DamageFill() const;
    Routine ShowSpeedReward();
    Routine ShowCrashReward();
    Routine Payout(int32_t amount);
    // The driving screen's gold display.
    void WriteCoins(int32_t value) const;

    bool speedMeterReported = false;
};
