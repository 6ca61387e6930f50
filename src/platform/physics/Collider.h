#pragma once
#include "engine/Component.h"

#include <glm/glm.hpp>

#include <string>

class RigidBody;

// The shape a collider stands for, in its object's local frame (before scale).
struct ColliderGeometry {
    enum class Kind {
        Box,
        Sphere,
        Capsule
    };
    Kind kind = Kind::Box;
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};  // box: full edge lengths, metres
    float radius = 0.5f;   // sphere and capsule, metres
    float height = 2.0f;   // capsule: total height along local y, caps included, metres
    bool operator==(const ColliderGeometry&) const = default;
};

// Base of the box, sphere and capsule colliders. A collider is part of the nearest
// RigidBody at or above its object (bodies made of several colliders are compounds),
// or a static obstacle when there is none. With `isTrigger` it is a trigger volume
// instead: it blocks nothing and reports colliders entering and leaving it.
//
// Trigger reports go to every enabled component of both objects, each told about the
// other side's collider (and to the object carrying a compound's RigidBody, when that
// is another object): only for pairs in which one side is a trigger and either side
// belongs to a rigid body. A collider removed or deactivated while overlapping sends
// an exit to the side that stays.
//
// Scene fields: center [x, y, z] (local, metres), isTrigger (boolean).
// Readings: enterCount, exitCount (reports this collider took part in, either side),
// overlapCount (colliders the physics finds overlapping it now, as a trigger pair),
// lastEntered (path of the other side's object in the latest enter report).
class Collider : public Component {
public:
    glm::vec3 center{0.0f};
    bool isTrigger = false;

    int enterCount = 0;
    int exitCount = 0;
    int overlapCount = 0;
    std::string lastEntered;

    // The geometry of this collider's current fields.
    virtual ColliderGeometry Geometry() const = 0;
    // The rigid body this collider moves with, or null for a static one. Known once the
    // physics world has taken the collider in (at the next fixed step or ray cast).
    RigidBody* attachedRigidBody() const;

    void OnEnable() override;
    void OnDisable() override;
};
