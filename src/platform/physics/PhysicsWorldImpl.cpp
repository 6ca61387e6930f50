/*
 * Keeps Bullet's bodies and trigger volumes in line with the registered components. Add and Remove
 * update the records and raise flags; Remove also takes down at once whatever points at the
 * leaving component, while new bodies and volumes wait for Sync. Sync assigns each collider and
 * wheel to its owner, looks for changed settings and geometry, rebuilds what is dirty and then
 * follows moved objects. The records, `bodies` and `volumes` point at one another, so each removal
 * must clear the pointers to a thing before freeing it.
 */
#include "PhysicsWorldImpl.h"

#include "PhysicsBody.h"
#include "PhysicsGroups.h"
#include "PhysicsWheel.h"
#include "RigidBody.h"
#include "TriggerContacts.h"
#include "TriggerVolume.h"
#include "WheelRig.h"
#include "engine/DevLog.h"
#include "engine/GameObject.h"

#include <algorithm>
#include <map>

void PhysicsWorld::Impl::SkipTriggers(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                      const btDispatcherInfo& info) {
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    // The user index tells what the object is. Pairs with a trigger on either side stop here, so
    // they never become contacts that push bodies.
    if (a->getUserIndex() != PhysicsGroups::tagBody || b->getUserIndex() != PhysicsGroups::tagBody) return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

PhysicsWorld::Impl::Impl() {
    broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&ghostPairs);
    // A moving body's broadphase bounds reach ahead in the direction it moves, so
    // a body driving along is put back into the tree every few steps, not every step
    // (the pairs it finds are only candidates: contacts are still worked out exactly).
    broadphase.setVelocityPrediction(1.0f);
    world.setGravity(btVector3(0, -9.81f, 0));
    // Static colliders are moved by FollowObject, which updates their bounds itself.
    world.setForceUpdateAllAabbs(false);
    dispatcher.setNearCallback(SkipTriggers);
    TriggerContacts::Install(dispatcher);
    gDeactivationTime = RigidBody::sleepDelay;  // Bullet's, for every world alike
}

PhysicsWorld::Impl::~Impl() {
    // Volumes and bodies were made on `world`, so they go while all members still exist, whatever
    // order those are declared in.
    volumes.clear();
    bodies.clear();
}

RigidBody* PhysicsWorld::Impl::AttachedBody(const Collider& c) const {
    const ColliderRecord* record = colliders.Find(c);
    return record ? record->attached : nullptr;
}

PhysicsBody* PhysicsWorld::Impl::BodyOf(const RigidBody& b) const {
    const BodyRecord* record = rigidBodies.Find(b);
    return record ? record->body : nullptr;
}

// The body a collider or wheel on `object` belongs to: the nearest RigidBody in the world at or above it.
RigidBody* PhysicsWorld::Impl::OwnerOf(const GameObject& object) const {
    for (const GameObject* o = &object; o; o = o->parent()) {
        for (RigidBody* rb : o->GetComponents<RigidBody>()) {
            // An unregistered RigidBody is passed over and the search goes on upward. Once a
            // child's body is removed, its colliders therefore fall to a registered body on a
            // parent, if there is one.
            if (rigidBodies.Contains(*rb)) return rb;
        }
    }
    return nullptr;
}

void PhysicsWorld::Impl::Add(Collider& c) {
    // structureDirty asks for owners to be worked out again; needsSync makes even a ray cast
    // before the next step sync first. Adding a collider twice changes neither.
    if (colliders.Add(c)) structureDirty = needsSync = true;
}

void PhysicsWorld::Impl::Remove(Collider& c) {
    ColliderRecord* record = colliders.Find(c);
    if (!record) return;
    needsSync = true;
    // Both calls use the record, and DestroyBody may look up colliders by it, so the entry is
    // taken out only after them.
    Detach(c, *record);
    DestroyVolume(*record);
    colliders.Remove(c);
    // The world is whole again before any handler runs.
    tracker.Forget(c);
}

void PhysicsWorld::Impl::Add(RigidBody& b) {
    if (rigidBodies.Add(b)) structureDirty = needsSync = true;
}

void PhysicsWorld::Impl::Remove(RigidBody& b) {
    const BodyRecord* record = rigidBodies.Find(b);
    if (!record) return;
    // Copied out first, because removing the entry frees the record.
    PhysicsBody* body = record->body;
    rigidBodies.Remove(b);
    for (auto& entry : colliders) {
        ColliderRecord& r = entry->record;
        if (r.attached != &b) continue;
        // Must be done here: if no other body lies above the trigger, Assign later compares null
        // with null, sees no change of owner and would leave the old carrier set.
        r.attached = nullptr;
        if (r.volume) r.volume->SetCarrier(nullptr);
    }
    if (body) DestroyBody(body);
    structureDirty = needsSync = true;
}

void PhysicsWorld::Impl::Add(PhysicsWheel& w) {
    if (wheels.Add(w)) structureDirty = needsSync = true;
}

void PhysicsWorld::Impl::Remove(PhysicsWheel& w) {
    const WheelRecord* record = wheels.Find(w);
    if (!record) return;
    PhysicsBody* carrier = record->carrier;
    wheels.Remove(w);
    if (carrier) {
        std::erase(carrier->wheels, &w);
        carrier->RebuildWheels();  // the rig must not outlive the wheel
    }
    structureDirty = needsSync = true;
}

PhysicsBody& PhysicsWorld::Impl::BodyFor(RigidBody& owner) {
    // The owner must be registered, as the result of Find is not checked. The record stays in
    // place when the list grows, so the reference holds.
    BodyRecord& record = *rigidBodies.Find(owner);
    if (!record.body) {
        bodies.push_back(std::make_unique<PhysicsBody>(world, wheelGround, &owner, owner.gameObject()));
        record.body = bodies.back().get();
    }
    return *record.body;
}

// Makes wheeled bodies resting on `object` drop it as their ground and wakes them, since a
// sleeping body gets no inputs. It has to run while the object still exists; null means the body
// has no Bullet object yet.
void PhysicsWorld::Impl::WakeStandingOn(const btCollisionObject* object) {
    if (!object) return;
    for (auto& body : bodies) {
        WheelRig* rig = body->wheelRig();
        if (!rig || !rig->StandsOn(object)) continue;
        rig->ForgetGround();
        body->WakeUp();
    }
}

void PhysicsWorld::Impl::DestroyBody(PhysicsBody* body) {
    WakeStandingOn(body->bullet());
    // Relies on every collider still listed having a record. Detach keeps to this by calling
    // Forget before it comes here.
    for (Collider* c : body->colliders) colliders.Find(*c)->home = nullptr;
    for (PhysicsWheel* w : body->wheels) {
        if (WheelRecord* record = wheels.Find(*w)) record->carrier = nullptr;
    }
    if (body->owner) {
        if (BodyRecord* record = rigidBodies.Find(*body->owner)) record->body = nullptr;
    } else {
        StaticsChanged();
    }
    std::erase_if(bodies, [body](const auto& b) { return b.get() == body; });
    structureDirty = needsSync = true;
}

void PhysicsWorld::Impl::Detach(Collider& c, ColliderRecord& record) {
    PhysicsBody* home = record.home;
    if (!home) return;
    record.home = nullptr;
    home->Forget(c);
    needsSync = true;
    // `home` is freed by this call and must not be used after it.
    if (home->IsStatic()) DestroyBody(home);  // a static body holds one collider
}

void PhysicsWorld::Impl::DestroyVolume(ColliderRecord& record) {
    TriggerVolume* volume = record.volume;
    if (!volume) return;
    record.volume = nullptr;
    std::erase_if(volumes, [volume](const auto& v) { return v.get() == volume; });
}

void PhysicsWorld::Impl::AssignAll() {
    // Cleared before the work, because Assign can reach DestroyBody, which sets it again for the
    // next sync.
    structureDirty = false;
    for (auto& entry : rigidBodies) BodyFor(*entry->component);
    AssignWheels();
    for (auto& entry : colliders) Assign(*entry->component, entry->record);
}

void PhysicsWorld::Impl::AssignWheels() {
    std::map<PhysicsBody*, std::vector<PhysicsWheel*>> plan;
    for (auto& entry : wheels) {
        PhysicsWheel& w = *entry->component;
        WheelRecord& record = entry->record;
        RigidBody* owner = OwnerOf(w.gameObject());
        PhysicsBody* carrier = owner ? &BodyFor(*owner) : nullptr;
        if (!carrier && !record.orphanReported) {
            DevLog::Error("{}: PhysicsWheel has no RigidBody at or above it; it does nothing", w.gameObject().Path());
            record.orphanReported = true;
        }
        record.carrier = carrier;
        if (carrier) plan[carrier].push_back(&w);
    }
    for (auto& body : bodies) {
        // A body without planned wheels gets an empty list here, so one that lost its last wheel
        // is marked too and its rig goes. Lists are compared with their order; an unchanged list
        // leaves the rig alone.
        std::vector<PhysicsWheel*>& planned = plan[body.get()];
        if (planned != body->wheels) {
            body->wheels = std::move(planned);
            body->wheelsDirty = true;
        }
    }
}

void PhysicsWorld::Impl::Assign(Collider& c, ColliderRecord& record) {
    RigidBody* owner = OwnerOf(c.gameObject());
    const bool ownerChanged = record.attached != owner;
    record.attached = owner;
    if (c.isTrigger) {
        Detach(c, record);
        if (!record.volume) {
            volumes.push_back(std::make_unique<TriggerVolume>(world, c));
            record.volume = volumes.back().get();
            record.volume->SetCarrier(owner);
        } else if (ownerChanged) {
            record.volume->SetCarrier(owner);
        }
        return;
    }
    DestroyVolume(record);
    PhysicsBody* home = record.home;
    // With an owner, the target is the owner's body. Without one, a static home is kept, but a
    // collider whose home was a moving body gets a new static body of its own.
    PhysicsBody* target = owner ? &BodyFor(*owner) : (home && home->IsStatic() ? home : nullptr);
    if (!target) {
        bodies.push_back(std::make_unique<PhysicsBody>(world, wheelGround, nullptr, c.gameObject()));
        target = bodies.back().get();
    }
    if (home == target) return;
    Detach(c, record);
    target->colliders.push_back(&c);
    target->dirty = true;
    record.home = target;
}

void PhysicsWorld::Impl::CheckColliders() {
    for (auto& entry : colliders) {
        Collider& c = *entry->component;
        ColliderRecord& record = entry->record;
        // A volume exists just for triggers, so a mismatch means isTrigger was switched. For
        // example, true with no volume yet moves the collider out of its body and into a new
        // volume.
        if (c.isTrigger != (record.volume != nullptr)) {
            Assign(c, record);
            continue;
        }
        const ColliderGeometry now = c.Geometry();
        if (record.volume && record.volume->builtGeometry() != now) record.volume->dirty = true;
        if (record.home && record.home->BuiltGeometryChanged(c, now)) record.home->dirty = true;
    }
}

void PhysicsWorld::Impl::Sync() {
    // Cleared first, since Detach may raise it again during the sync.
    needsSync = false;
    bool moved = structureDirty;  // anything that changes where the bodies stand for rays
    if (structureDirty) AssignAll();
    CheckColliders();
    // Comes before the rebuild loop because it can mark a body dirty.
    for (auto& body : bodies) body->CheckSettings();
    for (auto& body : bodies) {
        if (!body->dirty) continue;
        // Rebuild replaces the Bullet object, so wheels standing on the old one must let go of it
        // first.
        WakeStandingOn(body->bullet());
        body->Rebuild();
        moved = true;
        if (body->IsStatic()) StaticsChanged();
    }
    for (auto& body : bodies) {
        if (body->wheelsDirty) body->RebuildWheels();
    }
    for (auto& volume : volumes) {
        if (volume->dirty) volume->Rebuild();
    }
    for (auto& body : bodies) {
        if (!body->FollowObject()) continue;
        moved = true;
        if (body->IsStatic()) StaticsChanged();
    }
    for (auto& volume : volumes) volume->FollowObject();
    if (moved) groundCurrent = false;
}

void PhysicsWorld::Impl::RefreshWheelGround() {
    const bool anyWheels = std::any_of(bodies.begin(), bodies.end(), [](auto& b) { return b->wheelRig(); });
    if (anyWheels) CurrentGround();
}

const WheelGround& PhysicsWorld::Impl::CurrentGround() {
    // Refreshed only when something has moved since the last time. Until then staticsChanged stays
    // set, so a change made while there were no wheels still reaches the first refresh.
    if (!groundCurrent) {
        wheelGround.Refresh(bodies, staticsChanged);
        staticsChanged = false;
        groundCurrent = true;
    }
    return wheelGround;
}

// Two flags, as each has its own reader: the ground refresh clears the first and Step the second.
// A refresh therefore cannot hide a change from the next step.
void PhysicsWorld::Impl::StaticsChanged() { staticsChanged = staticsChangedSinceStep = true; }
