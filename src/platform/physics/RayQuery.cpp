/*
 * Finds the nearest collider on a segment, with candidates coming either from Bullet's broadphase
 * or from the wheel ground. Both paths end in Consider, which solves each candidate's child shapes
 * and keeps the best hit in the public fields. Those fields are not reset between runs, so a query
 * object serves one cast. WheelRaycaster wraps such a query for Bullet's vehicles.
 */
#include "RayQuery.h"

#include "Collider.h"
#include "PhysicsBody.h"
#include "PhysicsGroups.h"
#include "RayShapes.h"
#include "WheelGround.h"
#include "engine/GameObject.h"

RayQuery::RayQuery(const btVector3& from, const btVector3& to, int layerMask, const GameObject* ignore,
                   const btCollisionObject* skip)
    : from(from), to(to), layerMask(layerMask), ignore(ignore), skip(skip) {
    // What the broadphase's ray walk needs to know about the ray.
    const btVector3 direction = (to - from).normalized();
    for (int axis = 0; axis < 3; ++axis) {
        // An axis the ray does not move along gets a huge inverse instead of a division by zero.
        m_rayDirectionInverse[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
        m_signs[axis] = m_rayDirectionInverse[axis] < 0;
    }
    // The segment's length, which bounds how far the broadphase walks.
    m_lambda_max = direction.dot(to - from);
}

bool RayQuery::Run(btCollisionWorld& world) {
    world.getBroadphase()->rayTest(from, to, *this);
    return collider != nullptr;
}

bool RayQuery::Run(const WheelGround& ground) {
    // The box around the segment takes in more than the segment crosses; the exact test in
    // Consider drops the rest.
    btVector3 low = from, high = from;
    low.setMin(to);
    high.setMax(to);
    ground.Query(low, high, [this](const btCollisionObject* candidate) { Consider(candidate); });
    return collider != nullptr;
}

bool RayQuery::Takes(const Collider& c) const {
    const int layer = c.gameObject().layer;
    // A layer outside 0..31 has no bit to shift to, so it passes only a mask with all bits set.
    // Layer 3 passes a mask of 8.
    const bool inMask =
        layer >= 0 && layer < 32 ? (static_cast<unsigned>(layerMask) & (1u << layer)) != 0 : layerMask == ~0;
    return inMask && !(ignore && c.gameObject().IsSelfOrDescendantOf(*ignore));
}

bool RayQuery::process(const btBroadphaseProxy* proxy) {
    Consider(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    // Candidates need not come in order of distance, so a hit does not end the walk.
    return true;
}

void RayQuery::Consider(const btCollisionObject* candidate) {
    // Trigger volumes (and anything that is not a body of ours) never stop a ray.
    if (candidate == skip || candidate->getUserIndex() != PhysicsGroups::tagBody) return;
    // A body whose filter mask is empty collides with nothing, and rays pass it too.
    if (candidate->getBroadphaseHandle()->m_collisionFilterMask == 0) return;
    const btCollisionShape* shape = candidate->getCollisionShape();
    if (shape->getShapeType() != COMPOUND_SHAPE_PROXYTYPE) return;
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    const btTransform& pose = candidate->getWorldTransform();
    for (int i = 0; i < compound->getNumChildShapes(); ++i) {
        // Child shape i and collider i must correspond, as one index serves both.
        Collider* c = PhysicsBody::ColliderOf(candidate, i);
        btScalar t = 0;
        btVector3 n;
        if (!c || !Takes(*c)) continue;
        if (!RayShapes::Hit(*compound->getChildShape(i), pose * compound->getChildTransform(i), from, to, t, n))
            continue;
        // The test for an earlier collider lets a first hit at exactly 1, the starting fraction,
        // still count.
        if (collider && t >= fraction) continue;
        fraction = t;
        normal = n;
        collider = c;
        object = candidate;
    }
}

void* WheelRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
    RayQuery query(from, to, ~0, nullptr, chassis);
    // Null tells the vehicle that this wheel has no ground within reach.
    if (!query.Run(ground)) return nullptr;
    result.m_hitPointInWorld = from.lerp(to, query.fraction);
    result.m_hitNormalInWorld = query.normal.safeNormalize();
    result.m_distFraction = query.fraction;
    return const_cast<btCollisionObject*>(query.object);
}
