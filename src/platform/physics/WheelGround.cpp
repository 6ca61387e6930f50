/*
 * Sorts bodies by their broadphase bounds into two grids, refilling the moving one on every call
 * and the static one only on request.
 */
#include "WheelGround.h"

#include "PhysicsBody.h"

#include <btBulletDynamicsCommon.h>

void WheelGround::Refresh(const std::vector<std::unique_ptr<PhysicsBody>>& bodies, bool staticsChanged) {
    // Clearing, adding to and finishing the static grid all hang on this flag, so a call without
    // it keeps the earlier bins.
    if (staticsChanged) fixed.Clear();
    moving.Clear();
    for (const auto& body : bodies) {
        const btRigidBody* rigid = body->bullet();
        const btBroadphaseProxy* proxy = rigid ? rigid->getBroadphaseHandle() : nullptr;
        if (!proxy || proxy->m_collisionFilterMask == 0) continue;  // nothing a ray could hit
        if (!body->IsStatic()) {
            moving.Add(rigid, proxy->m_aabbMin, proxy->m_aabbMax);
        } else if (staticsChanged) {
            fixed.Add(rigid, proxy->m_aabbMin, proxy->m_aabbMax);
        }
    }
    if (staticsChanged) fixed.Finish();
    moving.Finish();
}
