#include "TriggerVolume.h"

#include "BulletConvert.h"
#include "PhysicsBody.h"
#include "PhysicsGroups.h"
#include "ShapeFactory.h"
#include "engine/GameObject.h"

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionDispatch/btGhostObject.h>

TriggerVolume::TriggerVolume(btDiscreteDynamicsWorld& world, Collider& collider) : collider(collider), world(world) {}

TriggerVolume::~TriggerVolume() { Remove(); }

void TriggerVolume::Remove() {
    if (ghostObject) world.removeCollisionObject(ghostObject.get());
    ghostObject.reset();
    shape.reset();
}

Collider* TriggerVolume::ColliderOf(const btCollisionObject* object) {
    if (!object || object->getUserIndex() != PhysicsGroups::tagTrigger) return nullptr;
    return &static_cast<const TriggerVolume*>(object->getUserPointer())->collider;
}

void TriggerVolume::SetCarrier(RigidBody* body) {
    if (body == carrier) return;
    carrier = body;
    dirty = true;
}

void TriggerVolume::Rebuild() {
    Remove();
    built = collider.Geometry();
    const glm::vec3 scale = ShapeFactory::WorldScale(collider.gameObject());
    shape = ShapeFactory::Make(collider, built, scale);
    offset = built.center * scale;
    ghostObject = std::make_unique<btPairCachingGhostObject>();
    ghostObject->setCollisionShape(shape.get());
    ghostObject->setCollisionFlags(ghostObject->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    ghostObject->setActivationState(DISABLE_DEACTIVATION);
    ghostObject->setUserPointer(this);
    ghostObject->setUserIndex(PhysicsGroups::tagTrigger);
    const bool onBody = carrier != nullptr;
    lastPosition = glm::vec3(std::nanf(""));
    FollowObject();
    world.addCollisionObject(ghostObject.get(), onBody ? PhysicsGroups::bodyTrigger : PhysicsGroups::staticTrigger,
                             onBody ? PhysicsGroups::bodyTriggerMask : PhysicsGroups::staticTriggerMask);
    dirty = false;
}

void TriggerVolume::FollowObject() {
    if (!ghostObject) return;
    const Transform& t = collider.gameObject().transform;
    const glm::vec3 position = t.position();
    const glm::quat rotation = t.rotation();
    if (position == lastPosition && rotation == lastRotation) return;
    ghostObject->setWorldTransform(ToBt(position + rotation * offset, rotation));
    if (ghostObject->getBroadphaseHandle()) world.updateSingleAabb(ghostObject.get());
    lastPosition = position;
    lastRotation = rotation;
}

void TriggerVolume::CollectOverlaps(std::vector<TriggerPair>& out) const {
    if (!ghostObject) return;
    btBroadphasePairArray& pairs = ghostObject->getOverlappingPairCache()->getOverlappingPairArray();
    btManifoldArray manifolds;
    for (int i = 0; i < pairs.size(); ++i) {
        const btBroadphasePair& pair = pairs[i];
        if (!pair.m_algorithm) continue;
        manifolds.resize(0);
        pair.m_algorithm->getAllContactManifolds(manifolds);
        for (int m = 0; m < manifolds.size(); ++m) {
            const btPersistentManifold* manifold = manifolds[m];
            const bool ghostFirst = manifold->getBody0() == ghostObject.get();
            const btCollisionObject* other = ghostFirst ? manifold->getBody1() : manifold->getBody0();
            for (int p = 0; p < manifold->getNumContacts(); ++p) {
                const btManifoldPoint& point = manifold->getContactPoint(p);
                if (point.getDistance() >= 0.0f) continue;
                // Compound children report their index; each has a manifold of its own.
                const int child = ghostFirst ? point.m_index1 : point.m_index0;
                Collider* hit = other->getUserIndex() == PhysicsGroups::tagTrigger ? ColliderOf(other)
                                                                                  : PhysicsBody::ColliderOf(other, child);
                if (hit) out.push_back({&collider, hit});
                break;
            }
        }
    }
}
