/*
 * Drives Bullet through a fixed step and answers ray casts between steps, with the public class
 * passing nearly everything on to Impl. The engine's hook enters at Step, which brings Bullet in
 * line with the components, bins the ground, hands out inputs, simulates, writes poses back and
 * reports triggers last. Each stage relies on the one before it, so their order matters. Rays and
 * teleports come in between steps and sync first where needed. The flags needsSync, groundCurrent
 * and staticsChangedSinceStep carry what has gone stale from one call to the next.
 */
#include "PhysicsWorld.h"

#include "BulletConvert.h"
#include "Collider.h"
#include "PhysicsBody.h"
#include "PhysicsWorldImpl.h"
#include "Prefetch.h"
#include "RayQuery.h"
#include "TriggerVolume.h"
#include "WheelRig.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

#include <cmath>

namespace {
// Keeps the segment's end finite: a caller may pass an infinite maxDistance, which is cut down to
// this.
constexpr float longestRay = 1.0e5f;  // metres

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : impl(std::make_unique<Impl>()) {
    // The hook holds a bare pointer to this world, so the world must live as long as the engine
    // may call it.
    engine.AddFixedStepHook([this] { Step(); });
}

// Defined here, where Impl is a complete type, as unique_ptr needs that to delete it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step() { impl->Step(Clock::fixedStep); }

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit,
                           int layerMask, const GameObject* ignore) {
    return impl->Raycast(origin, direction, maxDistance, hit, layerMask, ignore);
}

void PhysicsWorld::Teleport(GameObject& object) { impl->Teleport(object); }

glm::vec3 PhysicsWorld::gravity() const { return ToGlm(impl->world.getGravity()); }

void PhysicsWorld::SetGravity(const glm::vec3& g) { impl->world.setGravity(ToBt(g)); }

void PhysicsWorld::Add(Collider& c) { impl->Add(c); }
void PhysicsWorld::Remove(Collider& c) { impl->Remove(c); }
void PhysicsWorld::Add(RigidBody& b) { impl->Add(b); }
void PhysicsWorld::Remove(RigidBody& b) { impl->Remove(b); }
void PhysicsWorld::Add(PhysicsWheel& w) { impl->Add(w); }
void PhysicsWorld::Remove(PhysicsWheel& w) { impl->Remove(w); }

int PhysicsWorld::wheelRaysLastStep() const { return impl->wheelRays; }

RigidBody* PhysicsWorld::AttachedBody(const Collider& c) const { return impl->AttachedBody(c); }
PhysicsBody* PhysicsWorld::BodyOf(const RigidBody& b) const { return impl->BodyOf(b); }

// Reports go to pairs in which one side is a trigger and either side has a body,
// never between colliders of one body or of one object.
bool PhysicsWorld::Impl::Reported(const TriggerPair& p) const {
    const RigidBody* a = p.triggerBody;
    const RigidBody* b = p.otherBody;
    // Two static sides give no report.
    if (!a && !b) return false;
    if (a && a == b) return false;
    return &p.trigger->gameObject() != &p.other->gameObject();
}

void PhysicsWorld::Impl::Step(float dt) {
    Sync();
    // Read after Sync, so that changes noted there count for this step, and cleared at once, so
    // that later ones count for the next.
    const bool groundChanged = staticsChangedSinceStep;
    staticsChangedSinceStep = false;
    RefreshWheelGround();
    ApplyInputs(dt, groundChanged);
    // At most one substep, as long as dt itself, so Bullet advances by exactly dt and has no
    // remainder to interpolate.
    world.stepSimulation(dt, 1, dt);
    groundCurrent = false;  // the bodies moved
    for (auto& body : bodies) body->WriteBack();
    // Ray casts until the next step see the bodies where they are now. Only bodies move in
    // a step: static colliders and trigger volumes keep their bounds (FollowObject updates
    // a volume's when it moves).
    for (auto& body : bodies) {
        btRigidBody* rigid = body->bullet();
        // Bullet takes bounds before it integrates motion, so they lag behind the new poses here.
        // A body without a broadphase handle is not in the world and has no bounds to update.
        if (rigid && !rigid->isStaticObject() && rigid->getBroadphaseHandle()) world.updateSingleAabb(rigid);
    }
    for (auto& volume : volumes) volume->FollowObject();  // those riding on bodies moved
    DeliverTriggers();
}

void PhysicsWorld::Impl::ApplyInputs(float dt, bool groundChanged) {
    constexpr size_t ahead = 4;  // bodies: enough for memory to arrive, few enough to stay in cache
    const size_t count = bodies.size();
    wheelRays = 0;
    for (size_t i = 0; i < count; ++i) {
        // Three stages, four bodies apart: at i = 0 this asks for body 12 itself, for the inputs
        // of body 8 and for the wheels of body 4. A body's own memory is thus requested before a
        // method is called on it.
        if (i + 3 * ahead < count) Prefetch(bodies[i + 3 * ahead].get());
        if (i + 2 * ahead < count) bodies[i + 2 * ahead]->PrefetchInputs();
        if (i + ahead < count) bodies[i + ahead]->PrefetchWheels();
        wheelRays += bodies[i]->ApplyInputs(dt, groundChanged);
    }
}

void PhysicsWorld::Impl::DeliverTriggers() {
    std::vector<TriggerPair> found;
    // Lets the volumes' pairs through the narrow phase for this pass only. SkipTriggers must be
    // back before the next step, or the step would solve trigger pairs too.
    dispatcher.setNearCallback(btCollisionDispatcher::defaultNearCallback);
    for (auto& volume : volumes) volume->CollectOverlaps(found, dispatcher, world.getDispatchInfo());
    dispatcher.setNearCallback(SkipTriggers);
    std::erase_if(found, [this](const TriggerPair& p) { return !Reported(p); });
    tracker.Update(found, [this](const Collider& c) { return Contains(c); });
}

bool PhysicsWorld::Impl::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                 RaycastHit& hit, int layerMask, const GameObject* ignore) {
    if (needsSync) Sync();
    const float length = glm::length(direction);
    // Written as negated comparisons so that NaN fails them as well as zero and negative values.
    if (!(length > 1e-9f) || !std::isfinite(length) || !(maxDistance > 0.0f)) return false;
    const float reach = std::min(maxDistance, longestRay);
    const btVector3 from = ToBt(origin), to = ToBt(origin + direction / length * reach);
    RayQuery query(from, to, layerMask, ignore, nullptr);
    if (!query.Run(world)) return false;
    // The fraction runs over the clipped reach: with a reach of 50 m, a fraction of 0.25 is a hit
    // at 12.5 m.
    hit.point = ToGlm(from.lerp(to, query.fraction));
    hit.normal = glm::normalize(ToGlm(query.normal));
    hit.distance = query.fraction * reach;
    hit.collider = query.collider;
    hit.rigidBody = AttachedBody(*query.collider);
    return true;
}

void PhysicsWorld::Impl::Teleport(GameObject& object) {
    // Without this, a body enabled since the last sync might be missing from the list below.
    Sync();
    for (auto& body : bodies) {
        if (!body->object.IsSelfOrDescendantOf(object)) continue;
        body->PlaceAndHalt();
        // The wheel ground still holds the old place, so it has to be binned again before its next
        // use.
        groundCurrent = false;
        if (body->IsStatic()) StaticsChanged();
    }
}
