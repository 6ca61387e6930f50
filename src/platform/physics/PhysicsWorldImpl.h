#pragma once
// The Bullet side of PhysicsWorld. Internal to physics/.
#include "PhysicsRecords.h"
#include "PhysicsWorld.h"
#include "TriggerTracker.h"
#include "WheelGround.h"

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <btBulletDynamicsCommon.h>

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
    int wheelRays = 0;  // cast in the last step

    void Add(Collider& c);
    void Remove(Collider& c);
    void Add(RigidBody& b);
    void Remove(RigidBody& b);
    void Add(PhysicsWheel& w);
    void Remove(PhysicsWheel& w);
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit, int layerMask,
                 const GameObject* ignore);
    void Teleport(GameObject& object);

    RigidBody* AttachedBody(const Collider& c) const;
    PhysicsBody* BodyOf(const RigidBody& b) const;
    bool Contains(const Collider& c) const { return colliders.Contains(c); }
    // The bodies binned as they stand now, for rays cast between steps (the wheel
    // rays' own binning at the start of each step stays as it is).
    const WheelGround& CurrentGround();

    // Declared first: destroyed last, after every body that refers to them.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btGhostPairCallback ghostPairs;

private:
    // The world's near callback: only pairs of two bodies are narrow-phased in the
    // step; trigger volumes are, by their own pair caches, after it (DeliverTriggers).
    static void SkipTriggers(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
    RigidBody* OwnerOf(const GameObject& object) const;
    void AssignAll();
    void AssignWheels();
    void Assign(Collider& c, ColliderRecord& record);
    void CheckColliders();
    void Detach(Collider& c, ColliderRecord& record);
    PhysicsBody& BodyFor(RigidBody& owner);
    void DestroyBody(PhysicsBody* body);
    void DestroyVolume(ColliderRecord& record);
    void DeliverTriggers();
    // Hands every body its inputs for the coming step, asking for the memory of the
    // bodies a few places ahead while it works on one.
    void ApplyInputs(float dt, bool groundChanged);
    // Wakes the vehicles whose wheels stood on `object`, which is about to go.
    void WakeStandingOn(const btCollisionObject* object);
    // Bins the bodies for this step's wheel rays (when any vehicle has wheels), unless
    // they were binned where they stand since the last step already.
    void RefreshWheelGround();
    // A static body was made, moved or removed: the wheel ground bins the statics again,
    // and vehicles at rest wake at the next step, whatever rays looked before it.
    void StaticsChanged();
    bool Reported(const TriggerPair& pair) const;

    RecordList<Collider, ColliderRecord> colliders;
    RecordList<RigidBody, BodyRecord> rigidBodies;
    RecordList<PhysicsWheel, WheelRecord> wheels;
    WheelGround wheelGround;              // before the bodies, whose wheel rigs use it
    bool staticsChanged = true;           // since the wheel ground last binned them
    bool staticsChangedSinceStep = true;  // since the last step began
    bool groundCurrent = false;           // the wheel ground holds the bodies as they stand now
    std::vector<std::unique_ptr<PhysicsBody>> bodies;
    std::vector<std::unique_ptr<TriggerVolume>> volumes;
    TriggerTracker tracker;
    bool structureDirty = true;
};
