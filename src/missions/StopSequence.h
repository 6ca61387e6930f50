#pragma once
#include "core/Sequence.h"

#include <cstdint>
#include <string>
#include <vector>

// The sequence vocabulary of the stops and finishes: what their scenes share besides
// show, hide, place and say. The skeleton around a scene (arming, the entry, the cut)
// is the `Stop` base's; a stop's `SwitchControll` is written in these steps:
//
//   Routine FuelStation::SwitchControll() {
//       const StopSequence s(*this);
//       s.Hide(&AllStuff::pause_Btn);
//       s.Halt();
//       co_await Wait(1.2f);
//       s.Fade(UIFader::FadeIn, 2.0f, 0.0f);
//       s.OpenDialogue(&Level_3::clip2, &Level_3::dialogue2);
//       co_await Wait(0.5f);
//       s.DriveOnTo(&Level_3::dropPoints, fuelStationNum);
//       ...
//       s.ScoreAndFinish();
//   }
class StopSequence : public Sequence {
public:
    explicit StopSequence(const Component& stop) : Sequence(stop) {}

    // --- The skeleton ------------------------------------------------------------

    // The distance readout (and the minimap's route) point at the stop; measuring on.
    void PointReadoutAt() const;
    // The readout shows "0" and stops measuring until the next stop points it at itself.
    void ResetReadout() const;
    // Deactivates the stop's own first child (its marker).
    void HideFirstChild() const;
    // Deactivates the stop's own object: it no longer ticks nor takes entries.
    void Finish() const;

    // --- Freeze and release ----------------------------------------------------------

    // The truck stops for the scene: its engine toggled (off), its body frozen and its
    // engine sound muted, in that order.
    void Halt() const;
    // The truck drives on: its engine toggled (on), its body released and its engine
    // sound restored, in that order.
    void DriveOn() const;
    // `DriveOn`, then the next leg's target `targets[index]` shown.
    template <class C>
    void DriveOnTo(std::vector<Ref<GameObject>> C::*targets, long index) const {
        DriveOn();
        Show(targets, index);
    }

    // --- The dialogue box ------------------------------------------------------------

    // Shows `AllStuff.dialogue_Panel`, then says `text` with `clip` (or line `index` of
    // a list of texts with the clip of the same index).
    template <class C, class D>
    void OpenDialogue(AudioClipRef C::*clip, std::string D::*text) const {
        ShowDialoguePanel();
        Say(clip, text);
    }
    template <class C, class D>
    void OpenDialogue(std::vector<AudioClipRef> C::*clips, std::vector<std::string> D::*texts, long index) const {
        ShowDialoguePanel();
        Say(clips, texts, index);
    }

    // --- The reward ----------------------------------------------------------------

    // 30 task points, then the stop's own object deactivated.
    void ScoreAndFinish() const {
        Score();
        Finish();
    }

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
    // The last of every finish, behind its result screen: the mission script hidden
    // (its object returned), the win music, 30 task points and the finish's end.
    template <class Script>
    GameObject* EndOnWin() const {
        GameObject* script = HideMissionScript<Script>();
        PlayWinMusic();
        ScoreAndFinish();
        return script;
    }
    // The plain finishes' close under the black screen: the driving view goes, the
    // extra camera comes, the mission is unlocked and won, the countdown stops, the
    // result screen shows, then `EndOnWin`.
    template <class Script>
    GameObject* CloseMission(int32_t& availableMissions, bool isShowRatePanel) const {
        HideDrivingView();
        UnlockNextMission(availableMissions);
        DeclareWin();
        StopCountdown();
        ShowResultScreen(isShowRatePanel);
        return EndOnWin<Script>();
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
    void ShowDialoguePanel() const;
};
