#pragma once
// What wheel rays can stand on, binned for them. Internal to physics/.
#include "RayGrid.h"

#include <memory>
#include <vector>

class PhysicsBody;

// The bodies with colliders, by their broadphase bounds on two grids: the static ones,
// binned again only when one of them changed, and the moving ones, binned again every
// step. A wheel ray then looks at the few bodies around it, however many there are.
class WheelGround {
public:
    // Bins the bodies as they stand now; `staticsChanged` when a static body was made,
    // moved or removed since the last call.
    void Refresh(const std::vector<std::unique_ptr<PhysicsBody>>& bodies, bool staticsChanged);

    // Calls visit(object) for each body whose bounds overlap [low, high]: static ones first.
    template <class Visit>
    void Query(const btVector3& low, const btVector3& high, Visit&& visit) const {
        fixed.Query(low, high, visit);
        moving.Query(low, high, visit);
    }

private:
    RayGrid fixed, moving;
};
