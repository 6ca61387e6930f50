#pragma once
#include "core/Sequence.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>

class Collider;

// The sequence vocabulary of the stops and finishes: what every checkpoint shares
// besides show, hide, place and say. The stop types have no common base; each holds
// its own `timer`, `timeSinceLastHit` and latch and calls these.
//
//   void FuelStation::OnTriggerEnter(Collider& other) {
//       const StopSequence s(*this);
//       if (!s.Accepts(other, {"Truck"}, timer, timeSinceLastHit, playOneTime)) return;
//       s.Enter(timer, &playOneTime);
//       StartRoutine(SwitchControll());
//   }
class StopSequence : public Sequence {
public:
    explicit StopSequence(const Component& stop) : Sequence(stop) {}

    // --- The skeleton ------------------------------------------------------------

    // The entry rule: the entering collider's object carries one of `tags`, the stop
    // has been armed for `armingDelay` seconds, and its latch (if it has one) is clear.
    static bool Accepts(const Collider& other, std::initializer_list<std::string_view> tags, float timer,
                        float armingDelay, bool latch = false);
    // The accepted entry: `timer` := 0, the latch (if any) set, the stop's marker
    // hidden, the readout reset, and the screen fading to black over 1 s.
    void Enter(float& timer, bool* latch = nullptr) const;
    // The distance readout (and the minimap's route) point at the stop; measuring on.
    void PointReadoutAt() const;
    // The readout shows "0" and stops measuring until the next stop points it at itself.
    void ResetReadout() const;
    // Deactivates the stop's own first child (its marker).
    void HideFirstChild() const;
    // Deactivates the stop's own object: it no longer ticks nor takes entries.
    void Finish() const;

    // --- Operations on the player's truck and the mission ------------------------

    // The active truck's top speed 100 km/h and drive torque 50000 N·m.
    void Boost() const;
    // 30 task points for the reward tally.
    void Score() const;

    // --- The finishing operations ------------------------------------------------

    // The stored unlock progress and `GameController.levelNum` after winning the
    // mission being played; `availableMissions` receives the stored value and then
    // whatever is written. Never stores above the tenth mission (9).
    void UnlockNextMission(int32_t& availableMissions) const;
    // LevelManager.GameOver := false, GameWin := true.
    void DeclareWin() const;
    // The rate panel when "UserAccount" is exactly 2 and the finish allows it,
    // otherwise the win screen.
    void ShowResultScreen(bool isShowRatePanel) const;
    // Deactivates the object of the registered level script `Script`; returns it.
    template <class Script>
    GameObject* HideMissionScript() const {
        Script* script = Need<Script>();
        if (!script) return nullptr;
        script->gameObject().SetActive(false);
        return &script->gameObject();
    }
    // The plain finishes' close under the black screen: the driving view goes, the
    // extra camera comes, the mission is unlocked and won, the countdown stops, the
    // result screen shows with the win music, the mission script is hidden (its object
    // returned), 30 task points are scored and the finish ends.
    template <class Script>
    GameObject* CloseMission(int32_t& availableMissions, bool isShowRatePanel) const {
        HideDrivingView();
        UnlockNextMission(availableMissions);
        DeclareWin();
        StopCountdown();
        ShowResultScreen(isShowRatePanel);
        GameObject* script = HideMissionScript<Script>();
        PlayWinMusic();
        Score();
        Finish();
        return script;
    }
    // The background music plays the win clip once from its start, at its volume.
    void PlayWinMusic() const;
    // Timer.stop := true.
    void StopCountdown() const;

    // Number of missions, and what a stop's task is worth.
    static constexpr int32_t missionCount = 10;
    static constexpr int32_t taskPoints = 30;

private:
    void HideDrivingView() const;
};
