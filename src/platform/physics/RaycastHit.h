#pragma once
#include <glm/glm.hpp>

class Collider;
class GameObject;
class RigidBody;

// What a ray cast hit: the nearest non-trigger collider along the ray.
struct RaycastHit {
    glm::vec3 point{0.0f};   // world, metres
    glm::vec3 normal{0.0f};  // world, unit, facing the ray's origin
    float distance = 0.0f;   // from the ray's origin to `point`, metres
    Collider* collider = nullptr;
    RigidBody* rigidBody = nullptr;  // the body the collider belongs to, or null when static

    // The object carrying the hit body, or the collider's own object when it has none.
    GameObject* bodyObject() const;
};
