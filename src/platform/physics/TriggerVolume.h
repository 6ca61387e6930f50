#pragma once
// One trigger collider as a Bullet ghost object. Internal to physics/.
#include "Collider.h"
#include "TriggerPair.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <vector>

struct btBroadphasePair;
class btCollisionDispatcher;
class btCollisionObject;
class btCollisionShape;
class btDiscreteDynamicsWorld;
struct btDispatcherInfo;
class btPairCachingGhostObject;
class Collider;
class RigidBody;

class TriggerVolume {
public:
    TriggerVolume(btDiscreteDynamicsWorld& world, Collider& collider);
    ~TriggerVolume();
    TriggerVolume(const TriggerVolume&) = delete;
    TriggerVolume& operator=(const TriggerVolume&) = delete;

    Collider& collider;
    bool dirty = true;  // shape or group to be made anew

    // The body the volume rides on (null: a static volume); a change means a rebuild.
    void SetCarrier(RigidBody* body);
    // The collider's geometry when the ghost was made.
    const ColliderGeometry& builtGeometry() const { return built; }
    // Makes the ghost anew from the collider's geometry and whether it has a body.
    void Rebuild();
    // Puts the ghost where its collider's object is, when that moved.
    void FollowObject();
    // Runs Bullet's narrow phase on `dispatcher` over the ghost's pairs, then adds to
    // `out` each collider whose shape overlaps the volume now (of the pairs whose bounds
    // still meet): pairs of boxes are tested directly, for other shapes the contacts
    // Bullet made this step are read. The dispatcher's near callback must be Bullet's own.
    void CollectOverlaps(std::vector<TriggerPair>& out, btCollisionDispatcher& dispatcher,
                         const btDispatcherInfo& info) const;

    // The trigger collider of a ghost, or null for other collision objects.
    static Collider* ColliderOf(const btCollisionObject* object);
    // The rigid body a ghost or a body's collision object moves with (null: static).
    static const RigidBody* BodyOf(const btCollisionObject* object);

private:
    void Remove();
    // The colliders of one pair that touch the volume: boxes tested directly, other
    // shapes by the contacts Bullet made this step (by compound child).
    void CollectPair(const btBroadphasePair& pair, std::vector<TriggerPair>& out) const;
    // Reads the contacts Bullet made this step, then clears them for the next.
    void MarkContacts(const btBroadphasePair& pair, std::vector<bool>& children) const;
    static void ClearContacts(const btBroadphasePair& pair);
    void Add(Collider* hit, const btCollisionObject* other, std::vector<TriggerPair>& out) const;

    btDiscreteDynamicsWorld& world;
    std::unique_ptr<btPairCachingGhostObject> ghostObject;
    std::unique_ptr<btCollisionShape> shape;
    RigidBody* carrier = nullptr;
    ColliderGeometry built;
    glm::vec3 offset{0.0f};  // the collider's centre, scaled
    glm::vec3 lastPosition{0.0f};
    glm::quat lastRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable std::vector<bool> touching;  // CollectPair's, by compound child
};
