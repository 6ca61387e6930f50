#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <cstdint>

class Animator;

// The accident site of the `Level_5` mission: the driver phones the police, a police
// car and an ambulance arrive, the wreck is cleared away, and after four lines (chained
// through the typer's line-finished event while the stop is enabled) the truck drives
// on. No latch: an entry counts 5 s of game time after the last one. The engine sound
// is left as it is. Worth 30 task points.
class AccidentPoint : public Component {
public:
    float timer = 0.0f;             // seconds active since creation or the last entry
    float timeSinceLastHit = 5.0f;  // arming delay, seconds
    Ref<Animator> animator;         // the driver's
    Ref<Animator> anim;             // the officer's
    Ref<Animator> carAnim;          // the police car's
    int32_t dialogueIdex = 0;       // which AssignWait the next line's end starts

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
    Routine AssignWait4();
};
