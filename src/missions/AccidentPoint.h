#pragma once
#include "ChainedStop.h"
#include "engine/Ref.h"

class Animator;

// The accident site of the `Level_5` mission: the driver phones the police, a police
// car and an ambulance arrive, the wreck is cleared away, and after four lines (chained
// through the typer's line-finished event while the stop is enabled) the truck drives
// on. No latch: an entry counts 5 s of game time after the last one. The engine sound
// is left as it is. Worth 30 task points.
class AccidentPoint : public ChainedStop<AccidentPoint> {
public:
    Ref<Animator> animator;  // the driver's
    Ref<Animator> anim;      // the officer's
    Ref<Animator> carAnim;   // the police car's

    static constexpr float armingDelay = 5.0f;  // seconds
    AccidentPoint() : ChainedStop(armingDelay) {}

    Routine SwitchControll() override;
    Routine AssignWait1();
    Routine AssignWait2();
    Routine AssignWait3();
    Routine AssignWait4();
    // What the end of each of its lines starts, in order (see ChainedStop).
    static constexpr Routine (AccidentPoint::*lineEnds[])() = {&AccidentPoint::AssignWait1, &AccidentPoint::AssignWait2,
                                                               &AccidentPoint::AssignWait3,
                                                               &AccidentPoint::AssignWait4};

protected:
    void Enter() override;
};
