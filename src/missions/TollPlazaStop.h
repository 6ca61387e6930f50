#pragma once
#include "ChainedStop.h"
#include "engine/Ref.h"

#include <cstdint>

class Animator;
class NavAgent;

// The toll plaza of the `Level_2` mission: the officer walks up to the frozen truck,
// three lines are spoken (the driver shows his card between them), then the barrier
// arm turns up at 50 degrees per second of game time, the officer walks back to his
// post and the truck drives on to the mission's finish. The lines chain through the
// typer's line-finished event while the stop is enabled. Worth 30 task points.
class TollPlazaStop : public ChainedStop<TollPlazaStop, LatchedStop> {
public:
    Ref<Animator> animator;  // the driver's, taken in AssignWait1
    Ref<Animator> anim;      // the officer's, taken in SwitchControll
    Ref<NavAgent> nav;       // the officer's, taken in SwitchControll
    bool walking = false;    // the officer walks to Level_2.policeManDestination
    bool standing = false;   // the officer walks back to Level_2.policeMan_Pos
    bool clearPath = false;  // the barrier arm turns up

    static constexpr float barrierOpenAngle = -70.0f;  // degrees about the arm's x axis
    static constexpr float barrierTurnSpeed = 50.0f;   // degrees per second

    void Update() override;

    Routine SwitchControll() override;
    Routine AssignWait1();
    Routine AssignWait2();
    Routine AssignWait3();
    // What the end of each of its lines starts, in order (see ChainedStop).
    static constexpr Routine (TollPlazaStop::*lineEnds[])() = {&TollPlazaStop::AssignWait1, &TollPlazaStop::AssignWait2,
                                                               &TollPlazaStop::AssignWait3};

private:
    void WalkOfficer();
    void TurnBarrier();
};
