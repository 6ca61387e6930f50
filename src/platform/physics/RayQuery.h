#pragma once
// Ray queries of the physics world. Internal to physics/.
#include <BulletDynamics/Vehicle/btVehicleRaycaster.h>
#include <btBulletCollisionCommon.h>

class Collider;
class GameObject;
class WheelGround;

// The nearest collider on the segment from→to: Bullet's broadphase finds the bodies
// whose bounds the segment crosses (or the wheel ground those around it), and each
// collider's shape is then solved exactly (RayShapes). Trigger volumes, colliders
// outside `layerMask` or on `ignore` (and below it), and the collision object `skip`
// are passed through. Of hits at the same distance the first candidate's counts.
class RayQuery : public btBroadphaseRayCallback {
public:
    RayQuery(const btVector3& from, const btVector3& to, int layerMask, const GameObject* ignore,
             const btCollisionObject* skip);

    // True when something was hit; then the fields below tell what and where.
    bool Run(btCollisionWorld& world);
    // The same over the bodies the wheel ground finds around the segment.
    bool Run(const WheelGround& ground);
    bool process(const btBroadphaseProxy* proxy) override;
    // Solves the segment against one candidate's colliders.
    void Consider(const btCollisionObject* candidate);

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

// The suspension rays of a vehicle: the same query over the wheel ground, so that
// trigger volumes are not ground, and never the vehicle's own chassis.
class WheelRaycaster : public btVehicleRaycaster {
public:
    WheelRaycaster(const WheelGround& ground, const btCollisionObject* chassis) : ground(ground), chassis(chassis) {}
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

private:
    const WheelGround& ground;
    const btCollisionObject* chassis;
};
