#pragma once
// Bullet shapes for colliders. Internal to physics/.
#include "Collider.h"

#include <glm/glm.hpp>

#include <memory>

class btCollisionShape;
class GameObject;

namespace ShapeFactory {

// The collider's shape at `scale` (its object's world scale), centred on the origin:
// the `center` offset is the caller's to apply. Sizes that make no sense (negative,
// zero) are made usable and reported once in the developer log.
std::unique_ptr<btCollisionShape> Make(const Collider& collider, const ColliderGeometry& geometry,
                                       const glm::vec3& scale);

// The object's scale in the world: the product of the scales above it (rotation skew
// is ignored, as colliders cannot shear).
glm::vec3 WorldScale(const GameObject& object);

}  // namespace ShapeFactory
