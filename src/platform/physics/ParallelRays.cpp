// Parallel rays of one length (a vehicle's fan of sensors): the broadphase is walked
// once for the box around them instead of once per ray, and each ray is then solved
// exactly against the bodies found, as a single ray cast solves them.
#include "PhysicsWorld.h"

#include "BulletConvert.h"
#include "Collider.h"
#include "PhysicsWorldImpl.h"
#include "RayQuery.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
constexpr float longestRay = 1.0e5f;  // metres, as for one ray

class Candidates : public btBroadphaseAabbCallback {
public:
    bool process(const btBroadphaseProxy* proxy) override {
        found.push_back(proxy);
        return true;
    }
    std::vector<const btBroadphaseProxy*> found;
};
}  // namespace

void PhysicsWorld::RaycastParallel(const glm::vec3* origins, int count, const glm::vec3& direction,
                                   float maxDistance, RaycastHit* hits, bool* found, int layerMask) {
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
    static thread_local Candidates candidates;
    candidates.found.clear();
    impl->world.getBroadphase()->aabbTest(ToBt(low), ToBt(high), candidates);
    for (int i = 0; i < count; ++i) {
        const btVector3 from = ToBt(origins[i]), to = ToBt(origins[i] + along);
        RayQuery query(from, to, layerMask, nullptr, nullptr);
        for (const btBroadphaseProxy* proxy : candidates.found) query.process(proxy);
        if (!query.collider) continue;
        RaycastHit& hit = hits[i];
        hit.point = ToGlm(from.lerp(to, query.fraction));
        hit.normal = glm::normalize(ToGlm(query.normal));
        hit.distance = query.fraction * reach;
        hit.collider = query.collider;
        hit.rigidBody = query.collider->attachedRigidBody();
        found[i] = true;
    }
}
