#include "PhysicsWorldImpl.h"

#include "PhysicsAccess.h"
#include "PhysicsBody.h"
#include "PhysicsGroups.h"
#include "TriggerVolume.h"
#include "engine/DevLog.h"
#include "engine/GameObject.h"

#include <algorithm>
#include <map>

namespace {
using A = PhysicsAccess;

// The body a collider or wheel on `object` belongs to: the nearest RigidBody in the world at or above it.
RigidBody* OwnerOf(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        for (RigidBody* rb : o->GetComponents<RigidBody>()) {
            if (A::Registered(*rb)) return rb;
        }
    }
    return nullptr;
}

template <class T>
void EraseOne(std::vector<T*>& list, const T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}
}  // namespace

void PhysicsWorld::Impl::SkipTriggers(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                      const btDispatcherInfo& info) {
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (a->getUserIndex() == PhysicsGroups::tagTrigger || b->getUserIndex() == PhysicsGroups::tagTrigger) return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

PhysicsWorld::Impl::Impl() {
    broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&ghostPairs);
    world.setGravity(btVector3(0, -9.81f, 0));
    // Static colliders are moved by FollowObject, which updates their bounds itself.
    world.setForceUpdateAllAabbs(false);
    dispatcher.setNearCallback(SkipTriggers);
}

PhysicsWorld::Impl::~Impl() {
    for (Collider* c : colliders) {
        A::Registered(*c) = false;
        A::Home(*c) = nullptr;
        A::Volume(*c) = nullptr;
        A::Attached(*c) = nullptr;
    }
    for (RigidBody* b : rigidBodies) {
        A::Registered(*b) = false;
        A::Body(*b) = nullptr;
    }
    for (PhysicsWheel* w : wheels) {
        A::Registered(*w) = false;
        A::Carrier(*w) = nullptr;
    }
    volumes.clear();
    bodies.clear();
}

void PhysicsWorld::Impl::Add(Collider& c) {
    if (A::Registered(c)) return;
    A::Registered(c) = true;
    colliders.push_back(&c);
    structureDirty = needsSync = true;
}

void PhysicsWorld::Impl::Remove(Collider& c) {
    if (!A::Registered(c)) return;
    A::Registered(c) = false;
    needsSync = true;
    Detach(c);
    DestroyVolume(c);
    EraseOne(colliders, &c);
    // The world is whole again before any handler runs.
    tracker.Forget(c);
    A::Attached(c) = nullptr;
}

void PhysicsWorld::Impl::Add(RigidBody& b) {
    if (A::Registered(b)) return;
    A::Registered(b) = true;
    rigidBodies.push_back(&b);
    structureDirty = needsSync = true;
}

void PhysicsWorld::Impl::Remove(RigidBody& b) {
    if (!A::Registered(b)) return;
    A::Registered(b) = false;
    EraseOne(rigidBodies, &b);
    for (Collider* c : colliders) {
        if (A::Attached(*c) != &b) continue;
        A::Attached(*c) = nullptr;
        if (TriggerVolume* v = A::Volume(*c)) v->dirty = true;
    }
    if (PhysicsBody* body = A::Body(b)) DestroyBody(body);
    structureDirty = needsSync = true;
}

void PhysicsWorld::Impl::Add(PhysicsWheel& w) {
    if (A::Registered(w)) return;
    A::Registered(w) = true;
    A::OrphanReported(w) = false;
    wheels.push_back(&w);
    structureDirty = needsSync = true;
}

void PhysicsWorld::Impl::Remove(PhysicsWheel& w) {
    if (!A::Registered(w)) return;
    A::Registered(w) = false;
    EraseOne(wheels, &w);
    if (PhysicsBody* body = A::Carrier(w)) {
        EraseOne(body->wheels, &w);
        body->RebuildWheels();  // the rig must not outlive the wheel
    }
    A::Carrier(w) = nullptr;
    A::ClearPose(w);
    structureDirty = needsSync = true;
}

PhysicsBody& PhysicsWorld::Impl::BodyFor(RigidBody& owner) {
    if (PhysicsBody* body = A::Body(owner)) return *body;
    bodies.push_back(std::make_unique<PhysicsBody>(world, &owner, owner.gameObject()));
    A::Body(owner) = bodies.back().get();
    return *bodies.back();
}

void PhysicsWorld::Impl::DestroyBody(PhysicsBody* body) {
    for (Collider* c : body->colliders) A::Home(*c) = nullptr;
    for (PhysicsWheel* w : body->wheels) {
        A::Carrier(*w) = nullptr;
        A::ClearPose(*w);
    }
    if (body->owner) A::Body(*body->owner) = nullptr;
    std::erase_if(bodies, [body](const auto& b) { return b.get() == body; });
    structureDirty = needsSync = true;
}

void PhysicsWorld::Impl::Detach(Collider& c) {
    PhysicsBody* home = A::Home(c);
    if (!home) return;
    A::Home(c) = nullptr;
    home->Forget(c);
    needsSync = true;
    if (home->IsStatic()) DestroyBody(home);  // a static body holds one collider
}

void PhysicsWorld::Impl::DestroyVolume(Collider& c) {
    TriggerVolume* volume = A::Volume(c);
    if (!volume) return;
    A::Volume(c) = nullptr;
    std::erase_if(volumes, [volume](const auto& v) { return v.get() == volume; });
}

void PhysicsWorld::Impl::AssignAll() {
    structureDirty = false;
    for (RigidBody* rb : rigidBodies) BodyFor(*rb);
    std::map<PhysicsBody*, std::vector<PhysicsWheel*>> plan;
    for (PhysicsWheel* w : wheels) {
        RigidBody* owner = OwnerOf(w->gameObject());
        PhysicsBody* carrier = owner ? &BodyFor(*owner) : nullptr;
        if (!carrier && !A::OrphanReported(*w)) {
            DevLog::Error("{}: PhysicsWheel has no RigidBody at or above it; it does nothing", w->gameObject().Path());
            A::OrphanReported(*w) = true;
        }
        A::Carrier(*w) = carrier;
        if (carrier) plan[carrier].push_back(w);
    }
    for (auto& body : bodies) {
        std::vector<PhysicsWheel*>& planned = plan[body.get()];
        if (planned != body->wheels) {
            body->wheels = std::move(planned);
            body->wheelsDirty = true;
        }
    }
    for (Collider* c : colliders) Assign(*c);
}

void PhysicsWorld::Impl::Assign(Collider& c) {
    RigidBody* owner = OwnerOf(c.gameObject());
    const bool ownerChanged = A::Attached(c) != owner;
    A::Attached(c) = owner;
    if (c.isTrigger) {
        Detach(c);
        if (!A::Volume(c)) {
            volumes.push_back(std::make_unique<TriggerVolume>(world, c));
            A::Volume(c) = volumes.back().get();
        } else if (ownerChanged) {
            A::Volume(c)->dirty = true;
        }
        return;
    }
    DestroyVolume(c);
    PhysicsBody* home = A::Home(c);
    PhysicsBody* target = owner ? &BodyFor(*owner) : (home && home->IsStatic() ? home : nullptr);
    if (!target) {
        bodies.push_back(std::make_unique<PhysicsBody>(world, nullptr, c.gameObject()));
        target = bodies.back().get();
    }
    if (home == target) return;
    Detach(c);
    target->colliders.push_back(&c);
    target->dirty = true;
    A::Home(c) = target;
}

void PhysicsWorld::Impl::CheckColliders() {
    for (Collider* c : colliders) {
        if (c->isTrigger != (A::Volume(*c) != nullptr)) {
            Assign(*c);
            continue;
        }
        if (c->Geometry() == A::Built(*c)) continue;
        if (TriggerVolume* v = A::Volume(*c)) v->dirty = true;
        if (PhysicsBody* home = A::Home(*c)) home->dirty = true;
    }
}

void PhysicsWorld::Impl::Sync() {
    needsSync = false;
    if (structureDirty) AssignAll();
    CheckColliders();
    for (auto& body : bodies) body->CheckSettings();
    for (auto& body : bodies) {
        if (body->dirty) body->Rebuild();
    }
    for (auto& body : bodies) {
        if (body->wheelsDirty) body->RebuildWheels();
    }
    for (auto& volume : volumes) {
        if (volume->dirty) volume->Rebuild();
    }
    for (auto& body : bodies) body->FollowObject();
    for (auto& volume : volumes) volume->FollowObject();
}
