#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

#include <initializer_list>
#include <string_view>

class Collider;

// A stop or finish of a mission: a trigger volume on the route that takes control
// away from the player for a scripted scene, `SwitchControll`. The skeleton every
// stop shares:
// - the first time it is active it points the distance readout at itself;
// - `timer` counts game time while it is active; it is armed once `timer` reaches
//   `timeSinceLastHit` (seconds);
// - an entry counts when the entering collider's object is tagged "Truck", the stop
//   is armed and its one-shot latch (the types that have one) is clear;
// - the accepted entry, in one frame: `timer` := 0 and the latch set; the stop's
//   marker (its first child) hidden; the readout showing "0" and not measuring; the
//   screen fading to black over 1 s; `SwitchControll` started.
// A stop type states only what it does otherwise, by overriding the step concerned.
// `LatchedStop` adds the latch, `ChainedStop` the dialogue chaining, `PlainFinish`
// the finish without a closing scene; the steps of the scenes are `StopSequence`'s.
class Stop : public Component {
public:
    float timer = 0.0f;             // seconds active since creation or the last entry
    float timeSinceLastHit = 2.0f;  // arming delay, seconds

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    // The stop's scene, started by the accepted entry.
    virtual Routine SwitchControll() = 0;

protected:
    explicit Stop(float armingDelay = 2.0f) : timeSinceLastHit(armingDelay) {}

    // The one-shot latch (`playOneTime`) of the types that have one; null for the others.
    virtual bool* Latch() { return nullptr; }
    // Whether `other` entering counts: by default, `Admits(other, {"Truck"})`.
    virtual bool Accepts(const Collider& other);
    // Tagged with one of `tags`, armed, and the latch (if any) clear.
    bool Admits(const Collider& other, std::initializer_list<std::string_view> tags);
    // The accepted entry, as described above.
    virtual void Enter();
    // The entry of the types without a latch whose scene hides the marker itself:
    // `timer` := 0, the readout reset, then the cut.
    void EnterLeavingMarker();
    // The cut to the scene: the screen fades to black over 1 s and `SwitchControll` starts.
    void CutToScene();
};
