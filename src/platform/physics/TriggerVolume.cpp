/*
 * Keeps one trigger collider in the Bullet world as a ghost object and finds which colliders
 * overlap it. A rebuild makes the shape and ghost, following moves the ghost with its object, and
 * collecting runs the narrow phase before reading the ghost's pairs. Each pair is answered by the
 * direct box test or, where that gives no answer, by contact points, which are cleared once read.
 * The ghost's user index and pointer lead from a Bullet object back to its volume.
 */
#include "TriggerVolume.h"

#include "BulletConvert.h"
#include "PhysicsBody.h"
#include "PhysicsGroups.h"
#include "ShapeFactory.h"
#include "ShapeOverlap.h"
#include "engine/GameObject.h"

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>

// Makes no ghost yet: until Rebuild runs, following and collecting return at once.
TriggerVolume::TriggerVolume(btDiscreteDynamicsWorld& world, Collider& collider) : collider(collider), world(world) {}

// The world is held by reference and must outlive the volume, which takes its ghost out here.
TriggerVolume::~TriggerVolume() { Remove(); }

void TriggerVolume::Remove() {
    // The order matters: the world and the ghost hold plain pointers, so the ghost leaves the
    // world before it is freed, and the shape goes last.
    if (ghostObject) world.removeCollisionObject(ghostObject.get());
    ghostObject.reset();
    shape.reset();
}

Collider* TriggerVolume::ColliderOf(const btCollisionObject* object) {
    // The user index tells what type the user pointer has, so it is checked before the cast.
    if (!object || object->getUserIndex() != PhysicsGroups::tagTrigger) return nullptr;
    return &static_cast<const TriggerVolume*>(object->getUserPointer())->collider;
}

const RigidBody* TriggerVolume::BodyOf(const btCollisionObject* object) {
    switch (object->getUserIndex()) {
        case PhysicsGroups::tagTrigger:
            return static_cast<const TriggerVolume*>(object->getUserPointer())->carrier;
        case PhysicsGroups::tagBody:
            return static_cast<const PhysicsBody*>(object->getUserPointer())->owner;
        default:
            return nullptr;
    }
}

void TriggerVolume::Add(Collider* hit, const btCollisionObject* other, std::vector<TriggerPair>& out) const {
    if (hit) out.push_back({&collider, hit, carrier, BodyOf(other)});
}

void TriggerVolume::SetCarrier(RigidBody* body) {
    // Setting the same body again must not cost a rebuild. A real change does, because the
    // collision group chosen there depends on having a carrier.
    if (body == carrier) return;
    carrier = body;
    dirty = true;
}

void TriggerVolume::Rebuild() {
    Remove();
    built = collider.Geometry();
    const glm::vec3 scale = ShapeFactory::WorldScale(collider.gameObject());
    shape = ShapeFactory::Make(collider, built, scale);
    // The shape is centred on the origin, so the offset carries the centre: a centre of (0, 1, 0)
    // at scale (2, 3, 2) gives (0, 3, 0). Scale is fixed here and in the shape; following the
    // object does not pick up a new one.
    offset = built.center * scale;
    ghostObject = std::make_unique<btPairCachingGhostObject>();
    ghostObject->setCollisionShape(shape.get());
    // Without this flag the solver would push bodies out of the volume.
    ghostObject->setCollisionFlags(ghostObject->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    ghostObject->setActivationState(DISABLE_DEACTIVATION);
    ghostObject->setUserPointer(this);
    ghostObject->setUserIndex(PhysicsGroups::tagTrigger);
    const bool onBody = carrier != nullptr;
    // NaN equals nothing, itself included, so the next call cannot take its early return and the
    // new ghost gets its pose even if the object never moved.
    lastPosition = glm::vec3(std::nanf(""));
    // Placed before it joins the world, so that its first broadphase bounds are computed at the
    // right pose.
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
    // A ghost has a broadphase handle only while it is in the world; during a rebuild there are no
    // bounds to update yet.
    if (ghostObject->getBroadphaseHandle()) world.updateSingleAabb(ghostObject.get());
    lastPosition = position;
    lastRotation = rotation;
}

void TriggerVolume::CollectOverlaps(std::vector<TriggerPair>& out, btCollisionDispatcher& dispatcher,
                                    const btDispatcherInfo& info) const {
    if (!ghostObject) return;
    btOverlappingPairCache* cache = ghostObject->getOverlappingPairCache();
    btBroadphasePairArray& pairs = cache->getOverlappingPairArray();
    // Bullet's narrow phase goes over every pair as it always did, so that its manifolds
    // come and go as before; for boxes it makes no contacts (TriggerContacts).
    dispatcher.dispatchAllCollisionPairs(cache, info, &dispatcher);
    for (int i = 0; i < pairs.size(); ++i) {
        const btBroadphasePair& pair = pairs[i];
        const btBroadphaseProxy& a = *pair.m_pProxy0;
        const btBroadphaseProxy& b = *pair.m_pProxy1;
        // The broadphase lets go of pairs a few at a time; those apart are not touching.
        const bool meet = TestAabbAgainstAabb2(a.m_aabbMin, a.m_aabbMax, b.m_aabbMin, b.m_aabbMax) &&
                          dispatcher.needsCollision(static_cast<const btCollisionObject*>(a.m_clientObject),
                                                    static_cast<const btCollisionObject*>(b.m_clientObject));
        if (meet) {
            CollectPair(pair, out);
        } else {
            // Left in place, these points could be counted as contacts of a later step, when the
            // bounds meet again.
            ClearContacts(pair);
        }
    }
}

void TriggerVolume::CollectPair(const btBroadphasePair& pair, std::vector<TriggerPair>& out) const {
    const auto* first = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* second = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    const btCollisionObject* other = first == ghostObject.get() ? second : first;
    if (other->getUserIndex() == PhysicsGroups::tagTrigger) {
        // Two volumes are tested in the order of their pair, as Bullet would.
        const btTransform& poseA = first->getWorldTransform();
        const btTransform& poseB = second->getWorldTransform();
        // Each volume's shape belongs directly to its own ghost, so the pose serves as the frame
        // too.
        std::optional<bool> answer = ShapeOverlap::Penetrating(*first->getCollisionShape(), poseA, poseA,
                                                               *second->getCollisionShape(), poseB, poseB);
        if (!answer) {
            // One slot is enough for a yes or no about the whole pair.
            touching.assign(1, false);
            MarkContacts(pair, touching);
            answer = touching[0];
        }
        if (*answer) Add(ColliderOf(other), other, out);
        return;
    }
    // Only a body's compound has colliders to report.
    const btCollisionShape* otherShape = other->getCollisionShape();
    // The compound check also guards the cast below.
    if (other->getUserIndex() != PhysicsGroups::tagBody || otherShape->getShapeType() != COMPOUND_SHAPE_PROXYTYPE) {
        return;
    }
    // Bullet tests each child of the compound first, the volume second.
    const auto* compound = static_cast<const btCompoundShape*>(otherShape);
    const btTransform& body = other->getWorldTransform();
    const btTransform& own = ghostObject->getWorldTransform();
    touching.assign(static_cast<size_t>(compound->getNumChildShapes()), false);
    bool otherShapes = false;
    for (int i = 0; i < compound->getNumChildShapes(); ++i) {
        const btTransform childPose = body * compound->getChildTransform(i);
        const std::optional<bool> answer =
            ShapeOverlap::Penetrating(*compound->getChildShape(i), childPose, body, *shape, own, own);
        // No answer counts as not touching for now; the contacts may still turn it true.
        touching[static_cast<size_t>(i)] = answer.value_or(false);
        otherShapes = otherShapes || !answer;
    }
    // This only ever sets entries to true, so the box answers survive. With children box, sphere,
    // box answering true, nothing, false, the list starts as true, false, false; a penetrating
    // contact on child 1 makes it true, true, false, and two colliders are considered for the
    // output.
    if (otherShapes) MarkContacts(pair, touching);
    for (int i = 0; i < compound->getNumChildShapes(); ++i) {
        if (touching[static_cast<size_t>(i)]) Add(PhysicsBody::ColliderOf(other, i), other, out);
    }
}

void TriggerVolume::MarkContacts(const btBroadphasePair& pair, std::vector<bool>& children) const {
    // A pair has no algorithm until the narrow phase has made one for it, and so no manifolds
    // either.
    if (!pair.m_algorithm) return;
    btManifoldArray manifolds;
    pair.m_algorithm->getAllContactManifolds(manifolds);
    for (int m = 0; m < manifolds.size(); ++m) {
        btPersistentManifold* manifold = manifolds[m];
        // Bullet may store the ghost as either body of the manifold, and the child index must be
        // read from the opposite side.
        const bool ghostFirst = manifold->getBody0() == ghostObject.get();
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            // Manifolds also keep points slightly apart: a distance of 0.01 or exactly 0 is
            // skipped, -0.002 counts as touching.
            if (point.getDistance() >= 0.0f) continue;
            // Compound children report their index; each has a manifold of its own.
            const int child = std::max(ghostFirst ? point.m_index1 : point.m_index0, 0);
            if (child < static_cast<int>(children.size())) children[static_cast<size_t>(child)] = true;
            break;
        }
        // Only this step's contacts count: points a manifold kept from earlier steps
        // could hold on to a body moved clear of the volume.
        manifold->clearManifold();
    }
}

void TriggerVolume::ClearContacts(const btBroadphasePair& pair) {
    if (!pair.m_algorithm) return;
    btManifoldArray manifolds;
    pair.m_algorithm->getAllContactManifolds(manifolds);
    for (int m = 0; m < manifolds.size(); ++m) manifolds[m]->clearManifold();
}
