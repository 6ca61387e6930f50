#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <cstdint>

class Animator;
class NavAgent;

// The toll plaza of the `Level_2` mission: the officer walks up to the frozen truck,
// three lines are spoken (the driver shows his card between them), then the barrier
// arm turns up at 50 degrees per second of game time, the officer walks back to his
// post and the truck drives on to the mission's finish. The lines chain through the
// typer's line-finished event while the stop is enabled. Worth 30 task points.
class TollPlazaStop : public Component {
public:
    float timer = 0.0f;             // seconds active since creation or the last entry
    float timeSinceLastHit = 2.0f;  // arming delay, seconds
    Ref<Animator> animator;         // the driver's, taken in AssignWait1
    Ref<Animator> anim;             // the officer's, taken in SwitchControll
    Ref<NavAgent> nav;              // the officer's, taken in SwitchControll
    bool walking = false;           // the officer walks to Level_2.policeManDestination
    bool standing = false;          // the officer walks back to Level_2.policeMan_Pos
    bool playOneTime = false;       // set by the accepted entry
    bool clearPath = false;         // the barrier arm turns up
    int32_t dialogueIdex = 0;       // which AssignWait the next line's end starts

    static constexpr float barrierOpenAngle = -70.0f;  // degrees about the arm's x axis
    static constexpr float barrierTurnSpeed = 50.0f;   // degrees per second

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    Routine SwitchControll();
    void CuttSceneIndex();
    Routine AssignWait1();
    Routine AssignWait2();
    Routine AssignWait3();

private:
    void WalkOfficer();
    void TurnBarrier();
};
