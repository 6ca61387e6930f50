#pragma once
// The Bullet side of PhysicsWorld. Internal to physics/.
#include "PhysicsWorld.h"
#include "TriggerTracker.h"

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionDispatch/btGhostObject.h>

#include <memory>
#include <vector>

class PhysicsBody;
class TriggerVolume;

class PhysicsWorld::Impl {
public:
    Impl();
    ~Impl();

    void Step(float dt);
    // Brings Bullet up to date with the components: assignments, shapes, settings
    // and poses of objects moved by code.
    void Sync();
    bool needsSync = true;

    void Add(Collider& c);
    void Remove(Collider& c);
    void Add(RigidBody& b);
    void Remove(RigidBody& b);
    void Add(PhysicsWheel& w);
    void Remove(PhysicsWheel& w);
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit,
                 int layerMask, const GameObject* ignore);
    void Teleport(GameObject& object);

    // Declared first: destroyed last, after every body that refers to them.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btGhostPairCallback ghostPairs;

private:
    // The world's near callback: trigger volumes are narrow-phased by their own pair
    // caches after the step (DeliverTriggers), not twice.
    static void SkipTriggers(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
    void AssignAll();
    void Assign(Collider& c);
    void CheckColliders();
    void Detach(Collider& c);
    PhysicsBody& BodyFor(RigidBody& owner);
    void DestroyBody(PhysicsBody* body);
    void DestroyVolume(Collider& c);
    void DeliverTriggers();

    std::vector<Collider*> colliders;
    std::vector<RigidBody*> rigidBodies;
    std::vector<PhysicsWheel*> wheels;
    std::vector<std::unique_ptr<PhysicsBody>> bodies;
    std::vector<std::unique_ptr<TriggerVolume>> volumes;
    TriggerTracker tracker;
    bool structureDirty = true;
};
