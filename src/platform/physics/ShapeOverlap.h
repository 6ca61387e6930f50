#pragma once
// Whether two boxes overlap, without a contact manifold. Internal to physics/.
// Trigger volumes only need to know "touching or not", which Bullet answers as a
// contact point of negative distance: this gives the same answer from the contact
// points Bullet's own box test makes this step, kept nowhere. (Other shapes are left
// to Bullet's narrow phase.)
#include <LinearMath/btTransform.h>

#include <optional>

class btCollisionShape;

namespace ShapeOverlap {

// True for the shapes Penetrating answers for (boxes).
bool Handles(const btCollisionShape& shape);

// Whether `a` placed at `poseA` and `b` at `poseB` penetrate: Bullet's contact test for
// the pair (with `a` as its first shape) gives a point of negative distance, measured
// as a contact manifold measures it, its ends kept in the frames of the objects that
// carry the shapes (`frameA`, `frameB`: a compound child's body, or the shape's own
// pose). Empty for shapes it does not handle.
std::optional<bool> Penetrating(const btCollisionShape& a, const btTransform& poseA, const btTransform& frameA,
                                const btCollisionShape& b, const btTransform& poseB, const btTransform& frameB);

}  // namespace ShapeOverlap
