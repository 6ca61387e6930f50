#include "ShapeOverlap.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>

namespace {
// Takes contact points as a manifold would and remembers whether one penetrates. A
// manifold keeps a point's two ends in the frames of their objects and measures its
// distance anew from them, which is what decides "touching" at the very edge.
class PenetrationCheck : public btDiscreteCollisionDetectorInterface::Result {
public:
    PenetrationCheck(const btTransform& frameA, const btTransform& frameB) : frameA(frameA), frameB(frameB) {}

    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    void addContactPoint(const btVector3& normalOnB, const btVector3& pointOnB, btScalar depth) override {
        const btVector3 pointOnA = pointOnB + normalOnB * depth;
        const btVector3 endA = frameA(frameA.invXform(pointOnA));
        const btVector3 endB = frameB(frameB.invXform(pointOnB));
        if ((endA - endB).dot(normalOnB) < 0) penetrating = true;
    }

    bool penetrating = false;

private:
    const btTransform& frameA;
    const btTransform& frameB;
};

}  // namespace

namespace ShapeOverlap {

bool Handles(const btCollisionShape& shape) { return shape.getShapeType() == BOX_SHAPE_PROXYTYPE; }

std::optional<bool> Penetrating(const btCollisionShape& a, const btTransform& poseA, const btTransform& frameA,
                                const btCollisionShape& b, const btTransform& poseB, const btTransform& frameB) {
    if (!Handles(a) || !Handles(b)) return std::nullopt;
    PenetrationCheck check(frameA, frameB);
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    input.m_transformA = poseA;
    input.m_transformB = poseB;
    btBoxBoxDetector(static_cast<const btBoxShape*>(&a), static_cast<const btBoxShape*>(&b))
        .getClosestPoints(input, check, nullptr);
    return check.penetrating;
}

}  // namespace ShapeOverlap
