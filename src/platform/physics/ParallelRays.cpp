// Parallel rays of one length (a vehicle's fan of sensors): the bodies around them are
// looked up once, for the box around them all, on the grid the wheel rays use (binned
// again for the bodies as they stand when the step moved them), and each ray is then
// solved exactly against the bodies found, as a single ray cast solves them.
#include "PhysicsWorld.h"

#include "BulletConvert.h"
#include "Collider.h"
#include "PhysicsBody.h"
#include "PhysicsWorldImpl.h"
#include "RayQuery.h"
#include "WheelGround.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
constexpr float longestRay = 1.0e5f;  // metres, as for one ray

}  // namespace

void PhysicsWorld::RaycastParallel(const glm::vec3* origins, int count, const glm::vec3& direction, float maxDistance,
                                   RaycastHit* hits, bool* found, int layerMask) {
    std::fill(found, found + count, false);
    if (count <= 0) return;
    if (impl->needsSync) impl->Sync();
    const float length = glm::length(direction);
    if (!(length > 1e-9f) || !std::isfinite(length) || !(maxDistance > 0.0f)) return;
    const float reach = std::min(maxDistance, longestRay);
    const glm::vec3 along = direction / length * reach;
    glm::vec3 low = origins[0], high = origins[0];
    for (int i = 0; i < count; ++i) {
        low = glm::min(low, glm::min(origins[i], origins[i] + along));
        high = glm::max(high, glm::max(origins[i], origins[i] + along));
    }
    static thread_local std::vector<const btCollisionObject*> candidates;
    candidates.clear();
    impl->CurrentGround().Query(ToBt(low), ToBt(high),
                                [](const btCollisionObject* body) { candidates.push_back(body); });
    for (int i = 0; i < count; ++i) {
        const btVector3 from = ToBt(origins[i]), to = ToBt(origins[i] + along);
        RayQuery query(from, to, layerMask, nullptr, nullptr);
        for (const btCollisionObject* body : candidates) query.Consider(body);
        if (!query.collider) continue;
        RaycastHit& hit = hits[i];
        hit.point = ToGlm(from.lerp(to, query.fraction));
        hit.normal = glm::normalize(ToGlm(query.normal));
        hit.distance = query.fraction * reach;
        hit.collider = query.collider;
        // The body hit is the collider's own: its rigid body is the one the collider moves with.
        hit.rigidBody = static_cast<const PhysicsBody*>(query.object->getUserPointer())->owner;
        found[i] = true;
    }
}
