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

// Whether box `inner` lies inside box `outer` so deep that Bullet's box test surely
// makes a penetrating contact point, whichever axis it settles on: when it clips
// against a face of `outer`, the face of `inner` it clips lies inside that face;
// when against a face of `inner`, the face of `outer` it clips is met inside, along
// that axis from the centre of `inner`. Boxes in that state are plainly touching,
// without working out where.
bool SurelyInside(const btBoxShape& inner, const btTransform& innerPose, const btBoxShape& outer,
                  const btTransform& outerPose) {
    constexpr btScalar margin = 0.01f;    // metres, far beyond the rounding of contact points
    constexpr btScalar clearMax = 1e-3f;  // the face to clip against is chosen without a near tie
    const btVector3 a = inner.getHalfExtentsWithMargin(), b = outer.getHalfExtentsWithMargin();
    if (a[a.minAxis()] < margin) return false;
    const btTransform within = outerPose.inverseTimes(innerPose);  // inner in the frame of outer
    const btMatrix3x3& turn = within.getBasis();
    const btVector3& centre = within.getOrigin();
    for (int j = 0; j < 3; ++j) {
        if (btFabs(centre[j]) + a.dot(turn[j].absolute()) > b[j] - margin) return false;
    }
    for (int k = 0; k < 3; ++k) {
        for (const btScalar way : {btScalar(1), btScalar(-1)}) {
            const btVector3 along = turn.getColumn(k) * way;
            const btVector3 size = along.absolute();
            const int j = size.maxAxis();
            if (size[j] - btMax(size[(j + 1) % 3], size[(j + 2) % 3]) < clearMax) return false;
            // From the centre against `along`, to the face of `outer` facing that way.
            const btScalar side = along[j] > 0 ? 1 : -1;
            const btVector3 met = centre - along * ((centre[j] + side * b[j]) / along[j]);
            for (int i : {(j + 1) % 3, (j + 2) % 3}) {
                if (btFabs(met[i]) > b[i] - margin) return false;
            }
        }
    }
    return true;
}
}  // namespace

namespace ShapeOverlap {

bool Handles(const btCollisionShape& shape) { return shape.getShapeType() == BOX_SHAPE_PROXYTYPE; }

std::optional<bool> Penetrating(const btCollisionShape& a, const btTransform& poseA, const btTransform& frameA,
                                const btCollisionShape& b, const btTransform& poseB, const btTransform& frameB) {
    if (!Handles(a) || !Handles(b)) return std::nullopt;
    const auto& boxA = static_cast<const btBoxShape&>(a);
    const auto& boxB = static_cast<const btBoxShape&>(b);
    if (SurelyInside(boxA, poseA, boxB, poseB) || SurelyInside(boxB, poseB, boxA, poseA)) return true;
    PenetrationCheck check(frameA, frameB);
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    input.m_transformA = poseA;
    input.m_transformB = poseB;
    btBoxBoxDetector(&boxA, &boxB).getClosestPoints(input, check, nullptr);
    return check.penetrating;
}

}  // namespace ShapeOverlap
