#pragma once
// Ray queries of the physics world. Internal to physics/.
#include <btBulletCollisionCommon.h>
#include <BulletDynamics/Vehicle/btVehicleRaycaster.h>

class Collider;
class GameObject;

// The nearest collider on the segment from→to: Bullet's broadphase finds the bodies
// whose bounds the segment crosses, and each collider's shape is then solved exactly
// (RayShapes). Trigger volumes, colliders outside `layerMask` or on `ignore` (and
// below it), and the collision object `skip` are passed through.
class RayQuery : public btBroadphaseRayCallback {
public:
    RayQuery(const btVector3& from, const btVector3& to, int layerMask, const GameObject* ignore,
             const btCollisionObject* skip);

    // True when something was hit; then the fields below tell what and where.
    bool Run(btCollisionWorld& world);
    bool process(const btBroadphaseProxy* proxy) override;

    btScalar fraction = 1;  // of the way from `from` to `to`
    btVector3 normal{0, 0, 0};
    Collider* collider = nullptr;
    const btCollisionObject* object = nullptr;

private:
    bool Takes(const Collider& c) const;

    btVector3 from, to;
    int layerMask;
    const GameObject* ignore;
    const btCollisionObject* skip;
};

// The suspension rays of a vehicle: the same query, so that trigger volumes are not
// ground, and never the vehicle's own chassis.
class WheelRaycaster : public btVehicleRaycaster {
public:
    WheelRaycaster(btCollisionWorld& world, const btCollisionObject* chassis) : world(world), chassis(chassis) {}
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

private:
    btCollisionWorld& world;
    const btCollisionObject* chassis;
};
