#pragma once
// Exact ray tests on the primitive shapes of the colliders. Internal to physics/.
// Bullet's convex ray cast strays by decimetres on large boxes (roads), which makes
// wheels jolt; these solve the geometry directly.
#include <LinearMath/btTransform.h>

class btCollisionShape;

namespace RayShapes {

// Where the segment from→to first enters `shape` placed at `pose`: the fraction
// along it (0..1) and the outward surface normal (world). False when it misses,
// and when it starts inside the shape (a ray never hits what it starts in).
bool Hit(const btCollisionShape& shape, const btTransform& pose, const btVector3& from, const btVector3& to,
         btScalar& fraction, btVector3& normal);

}  // namespace RayShapes
