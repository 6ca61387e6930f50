#pragma once

class Collider;

// Delivers trigger reports: `other` entered or left the trigger volume `trigger`.
// Every enabled component on both sides is told (see Collider), and both colliders'
// counters move. The physics world calls these; so do the scenario commands `enter`
// and `exit`, which bypass the physics.
namespace TriggerEvents {

void Enter(Collider& trigger, Collider& other);
void Exit(Collider& trigger, Collider& other);
// An exit told only to `stays`'s side: `gone` was removed or deactivated.
void ExitTo(Collider& stays, Collider& gone);

}  // namespace TriggerEvents
