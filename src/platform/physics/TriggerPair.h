#pragma once
// Internal to physics/.
class Collider;
class RigidBody;

// A collider overlapping a trigger volume. Both may be triggers. The bodies are those
// the two move with (null: static), as the physics world found them.
struct TriggerPair {
    Collider* trigger = nullptr;
    Collider* other = nullptr;
    const RigidBody* triggerBody = nullptr;
    const RigidBody* otherBody = nullptr;
};
