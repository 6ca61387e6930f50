#pragma once
// Broadphase groups of the physics world. Internal to physics/.
// Static colliders never pair with each other, nor static triggers with static
// colliders or with each other: no report could come of those pairs. Kinematic bodies
// pair only with dynamic bodies and triggers: against a static collider or another
// kinematic body nothing would push either, and no report would come of it.
namespace PhysicsGroups {

constexpr int body = 1 << 0;           // dynamic bodies
constexpr int fixed = 1 << 1;          // static colliders
constexpr int kinematic = 1 << 2;      // kinematic bodies, moved by code
constexpr int staticTrigger = 1 << 4;  // trigger volumes without a body
constexpr int bodyTrigger = 1 << 5;    // trigger volumes moving with a body
constexpr int all = body | fixed | kinematic | staticTrigger | bodyTrigger;

constexpr int bodyMask = all;
constexpr int fixedMask = body | bodyTrigger;
constexpr int kinematicMask = body | staticTrigger | bodyTrigger;
constexpr int staticTriggerMask = body | kinematic | bodyTrigger;
constexpr int bodyTriggerMask = all;

// Collision objects carry their owner in the user pointer, told apart by user index.
constexpr int tagBody = 1;     // a PhysicsBody
constexpr int tagTrigger = 2;  // a TriggerVolume

}  // namespace PhysicsGroups
