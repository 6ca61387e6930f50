#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <cstdint>

class Animator;
class RigidBody;

// The finish of the `Level_2` mission: the driver climbs down, walks over to the
// employee (0.5 units per second of game time along the world x axis) and is paid
// in three lines that chain through the typer's line-finished event while the finish
// is enabled; then the result screen.
class Level2_End : public Component {
public:
    bool isShowRatePanel = false;   // this finish may show the rate panel instead
    bool playOneTime = false;       // set by the accepted entry
    bool addForce = false;          // the driver walks
    float timer = 0.0f;             // seconds active since creation or the last entry
    float timeSinceLastHit = 2.0f;  // arming delay, seconds
    Ref<Animator> animator;         // the driver's
    Ref<Animator> anim;             // the employee's
    Ref<RigidBody> rb;              // the driver's
    int32_t availableMissions = 0;  // the stored unlock value, then what was written
    int32_t dialogueIdex = 0;       // which AssignWait the next line's end starts

    static constexpr float walkSpeed = 0.5f;  // units per second along world x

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
};
