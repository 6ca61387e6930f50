#pragma once
#include "ChainedStop.h"
#include "engine/Ref.h"

#include <cstdint>

class Animator;
class RigidBody;

// The finish of the `Level_2` mission: the driver climbs down, walks over to the
// employee (0.5 units per second of game time along the world x axis) and is paid
// in three lines that chain through the typer's line-finished event while the finish
// is enabled; then the result screen.
class Level2_End : public ChainedStop<Level2_End, LatchedStop> {
public:
    bool isShowRatePanel = false;   // this finish may show the rate panel instead
    bool addForce = false;          // the driver walks
    Ref<Animator> animator;         // the driver's
    Ref<Animator> anim;             // the employee's
    Ref<RigidBody> rb;              // the driver's
    int32_t availableMissions = 0;  // the stored unlock value, then what was written

    static constexpr float walkSpeed = 0.5f;  // units per second along world x

    void Update() override;

    Routine SwitchControll() override;
    Routine AssignWait1();
    Routine AssignWait2();
    Routine AssignWait3();
    // What the end of each of its lines starts, in order (see ChainedStop).
    static constexpr Routine (Level2_End::*lineEnds[])() = {&Level2_End::AssignWait1, &Level2_End::AssignWait2,
                                                            &Level2_End::AssignWait3};
};
