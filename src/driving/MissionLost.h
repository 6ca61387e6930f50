#pragma once

#include <string>

class Sequence;

// The two steps every lost mission goes through (time-out, wreck, water, empty tank),
// each run as part of the caller's sequence (its missing content is reported as the
// caller's). The caller waits between them (1.2 s, game or real time as its sequence says).
namespace MissionLost {

// Hides the driving controls and the minimap and fades the screen out over 1 s.
void CoverDriving(const Sequence& s);

// Under the black screen: fades back in over 2 s, plays the mission-failed music on the
// background music player (whatever the music setting), hides the running mission's
// root and the player truck, shows the mission-failed screen and sets the outcome
// flags (GameOver true, GameWin false). With `disablePlayerSelection` the player truck
// component is disabled first, which stops the speed readout and the bonus objectives.
// `reason` (why the mission was lost) goes on the screen's `GameScreen.failReason`.
void ShowFailScreen(const Sequence& s, bool disablePlayerSelection, const std::string& reason);

}  // namespace MissionLost
