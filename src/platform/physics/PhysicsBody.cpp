/*
 * Keeps one Bullet rigid body in step with its game object, in both directions. Rebuild tears the
 * Bullet side down and makes it again from the colliders and the RigidBody's fields, while
 * CheckSettings applies lighter changes in place or marks the body dirty. FollowObject carries a
 * pose set by code into Bullet, ApplyInputs hands over force and wheel inputs and notes whether
 * the body is awake, and WriteBack uses that note to decide whether to copy the stepped pose back.
 * The remembered pose links the two directions: a difference from it means that code moved the
 * object.
 */
#include "PhysicsBody.h"

#include "BulletConvert.h"
#include "PhysicsGroups.h"
#include "Prefetch.h"
#include "RigidBody.h"
#include "ShapeFactory.h"
#include "WheelRig.h"
#include "engine/DevLog.h"
#include "engine/GameObject.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

namespace {
constexpr float placeholderRadius = 0.5f;  // inertia of a body without colliders
constexpr float angularDamping = 0.05f;

// The limit is on the squared distance, so points less than 1e-5 m apart count as the same. A NaN
// coordinate makes the comparison false, which Place relies on.
bool Same(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

// Compares components, with a limit of 1e-6 on the length of the difference; q and -q therefore
// count as different although they turn alike.
bool Same(const glm::quat& a, const glm::quat& b) {
    const glm::vec4 d(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w);
    return glm::dot(d, d) < 1e-12f;
}

// Bullet's per-axis factors: 0 on a locked axis, 1 on a free one.
btVector3 PositionFactors(const BodyConstraints& locks) {
    return {locks.PositionLocked(0) ? 0.0f : 1.0f, locks.PositionLocked(1) ? 0.0f : 1.0f,
            locks.PositionLocked(2) ? 0.0f : 1.0f};
}

// Locks on x and z, for example, give (0, 1, 0): the body can still turn about world y only.
btVector3 RotationFactors(const BodyConstraints& locks) {
    return {locks.RotationLocked(0) ? 0.0f : 1.0f, locks.RotationLocked(1) ? 0.0f : 1.0f,
            locks.RotationLocked(2) ? 0.0f : 1.0f};
}
}  // namespace

PhysicsBody::PhysicsBody(btDiscreteDynamicsWorld& world, const WheelGround& ground, RigidBody* owner,
                         GameObject& object)
    : owner(owner), object(object), world(world), ground(ground) {}

PhysicsBody::~PhysicsBody() {
    // The rig was made on the Bullet body, so it has to go before that body does.
    rig.reset();
    RemoveFromWorld();
}

// Goes by the kind the Bullet body was built with, not by the RigidBody's present field, so the
// answer changes only with a rebuild.
bool PhysicsBody::IsDynamic() const { return owner && rigid && !builtKinematic; }

// Each compound child carries its collider, so a collider taken out before the
// next rebuild is simply not there any more.
Collider* PhysicsBody::ColliderAt(int index) const {
    if (!compound || index < 0 || index >= compound->getNumChildShapes()) return nullptr;
    return static_cast<Collider*>(compound->getChildShape(index)->getUserPointer());
}

void PhysicsBody::Forget(Collider& c) {
    std::erase(colliders, &c);
    // The shape stays in the compound until the rebuild and can still be hit; with its pointer
    // cleared, ColliderAt gives null instead of a collider that may be gone.
    for (auto& shape : shapes) {
        if (shape->getUserPointer() == &c) shape->setUserPointer(nullptr);
    }
    dirty = true;
}

bool PhysicsBody::BuiltGeometryChanged(const Collider& c, const ColliderGeometry& now) const {
    for (const auto& [built, geometry] : builtGeometry) {
        if (built == &c) return geometry != now;
    }
    return true;
}

Collider* PhysicsBody::ColliderOf(const btCollisionObject* object, int index) {
    // Trigger volumes use the user pointer too, so the tag must be checked before the cast below.
    if (!object || object->getUserIndex() != PhysicsGroups::tagBody) return nullptr;
    const auto* body = static_cast<const PhysicsBody*>(object->getUserPointer());
    return body->ColliderAt(index < 0 ? 0 : index);
}

void PhysicsBody::RemoveFromWorld() {
    // The world, the Bullet body and the compound hold plain pointers to what they use, so the
    // order is: out of the world, then the body, the compound and last the child shapes.
    if (rigid) world.removeRigidBody(rigid.get());
    rigid.reset();
    compound.reset();
    shapes.clear();
    builtGeometry.clear();
}

void PhysicsBody::BuildShape() {
    compound = std::make_unique<btCompoundShape>(true, static_cast<int>(colliders.size()));
    const glm::vec3 bodyPosition = object.transform.position();
    const glm::quat toBody = glm::inverse(object.transform.rotation());
    for (Collider* c : colliders) {
        const ColliderGeometry g = c->Geometry();
        builtGeometry.emplace_back(c, g);
        GameObject& own = c->gameObject();
        const glm::vec3 scale = ShapeFactory::WorldScale(own);
        std::unique_ptr<btCollisionShape> shape = ShapeFactory::Make(*c, g, scale);
        shape->setUserPointer(c);
        const glm::quat rotation = toBody * own.transform.rotation();
        // Positions are world ones turned into the body's frame; only the collider's centre offset
        // still needs scaling. With an unrotated body at (0, 1, 0) and an unrotated collider
        // object at (2, 1, 0), scale 2 and centre (0, 0.5, 0), the child sits at (2, 0, 0) + (0,
        // 1, 0) = (2, 1, 0).
        const glm::vec3 position = toBody * (own.transform.position() - bodyPosition) + rotation * (g.center * scale);
        compound->addChildShape(ToBt(position, rotation), shape.get());
        shapes.push_back(std::move(shape));
    }
}

void PhysicsBody::Rebuild() {
    // Read first, because RemoveFromWorld destroys the body that holds the velocities. Further
    // down, Resume comes before ApplyLocks so that restored motion along a locked axis is
    // cancelled.
    const Motion motion = CurrentMotion();
    rig.reset();
    wheelsDirty = !wheels.empty();
    RemoveFromWorld();
    BuildShape();
    MakeBulletBody(TakeSettings());
    AddToWorld();
    Resume(motion);
    ApplyLocks();
    RememberPose();
    dirty = false;
}

// The motion a rebuild keeps: the Bullet body's, or before the first build the
// velocities the RigidBody holds.
PhysicsBody::Motion PhysicsBody::CurrentMotion() const {
    if (rigid) return {ToGlm(rigid->getLinearVelocity()), ToGlm(rigid->getAngularVelocity())};
    if (owner) return {owner->velocity(), owner->angularVelocity()};
    return {};
}

// Takes in the RigidBody's kind, gravity and mass; returns the mass Bullet gets: 0 for
// static and kinematic bodies, which Bullet moves only when told to.
float PhysicsBody::TakeSettings() {
    builtKinematic = owner && owner->isKinematic;
    builtGravity = !owner || owner->useGravity;
    // Holds the field as it stands, even when Bullet gets another value: a mass of 0 is kept as 0
    // while Bullet gets 1, so CheckSettings sees no change and does not ask for a rebuild each
    // time.
    builtMass = owner ? owner->mass : 0.0f;
    if (!owner || builtKinematic) return 0.0f;
    if (!std::isfinite(builtMass) || builtMass <= 0.0f) {
        DevLog::Error("{}: RigidBody.mass is {}; it must be above 0, using 1 kg", object.Path(), builtMass);
        return 1.0f;
    }
    return builtMass;
}

void PhysicsBody::MakeBulletBody(float mass) {
    btCollisionShape* shape = compound.get();
    if (colliders.empty()) {
        // The old Bullet body is already gone here, so replacing its placeholder shape leaves no
        // dangling pointer. The sphere gives an inertia of 0.4 * mass * 0.5 * 0.5, so 10 kg gives
        // 1 kg·m² about each axis.
        placeholder = std::make_unique<btSphereShape>(placeholderRadius);
        shape = placeholder.get();
    }
    btVector3 inertia(0, 0, 0);
    if (mass > 0.0f) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform = ToBt(object.transform.position(), object.transform.rotation());
    info.m_angularDamping = angularDamping;
    rigid = std::make_unique<btRigidBody>(info);
    rigid->setUserPointer(this);
    rigid->setUserIndex(PhysicsGroups::tagBody);
    if (owner && builtKinematic) {
        rigid->setCollisionFlags(rigid->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Code moves a kinematic body, so Bullet must not put it to rest for seeming still.
        rigid->setActivationState(DISABLE_DEACTIVATION);
    }
    // Must be set before AddToWorld, since addRigidBody gives the world's gravity to a dynamic
    // body without this flag.
    if (!builtGravity) rigid->setFlags(rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rigid->setSleepingThresholds(RigidBody::sleepSpeed, RigidBody::sleepSpin);
}

void PhysicsBody::AddToWorld() {
    const int group = !owner ? PhysicsGroups::fixed : builtKinematic ? PhysicsGroups::kinematic : PhysicsGroups::body;
    int mask = !owner           ? PhysicsGroups::fixedMask
               : builtKinematic ? PhysicsGroups::kinematicMask
                                : PhysicsGroups::bodyMask;
    if (colliders.empty()) mask = 0;  // nothing to touch: it only falls and carries wheels
    world.addRigidBody(rigid.get(), group, mask);
}

void PhysicsBody::Resume(const Motion& motion) {
    if (!IsDynamic()) return;
    rigid->setLinearVelocity(ToBt(motion.velocity));
    rigid->setAngularVelocity(ToBt(motion.spin));
}

void PhysicsBody::ApplyLocks() {
    if (!owner || !rigid) return;
    const BodyConstraints& locks = owner->constraints;
    const btVector3 linear = PositionFactors(locks), angular = RotationFactors(locks);
    rigid->setLinearFactor(linear);
    rigid->setAngularFactor(angular);
    if (IsDynamic()) {
        // The factors act on forces and impulses, not on velocity already there. With y locked,
        // (3, -2, 0) becomes (3, 0, 0); otherwise the body would keep drifting down.
        rigid->setLinearVelocity(rigid->getLinearVelocity() * linear);
        rigid->setAngularVelocity(rigid->getAngularVelocity() * angular);
    }
    builtLocks = locks.bits;
}

void PhysicsBody::CheckSettings() {
    if (!owner) return;
    if (!rigid || owner->mass != builtMass || owner->isKinematic != builtKinematic) {
        dirty = true;
        // The rebuild takes in gravity and locks as well, so nothing more is needed here.
        return;
    }
    if (owner->useGravity != builtGravity) {
        builtGravity = owner->useGravity;
        const int flags = rigid->getFlags();
        rigid->setFlags(builtGravity ? flags & ~BT_DISABLE_WORLD_GRAVITY : flags | BT_DISABLE_WORLD_GRAVITY);
        // The flag alone does not change the gravity the body already carries, so that is set too;
        // the wake-up lets a resting body respond.
        rigid->setGravity(builtGravity ? world.getGravity() : btVector3(0, 0, 0));
        rigid->activate(true);
    }
    if (owner->constraints.bits != builtLocks) ApplyLocks();
}

void PhysicsBody::RebuildWheels() {
    rig.reset();
    wheelsDirty = false;
    if (wheels.empty() || !IsDynamic()) return;
    rig = std::make_unique<WheelRig>(ground, *rigid, object, wheels);
    rigid->activate(true);
}

void PhysicsBody::RememberPose() {
    lastPosition = object.transform.position();
    lastRotation = object.transform.rotation();
}

bool PhysicsBody::FollowObject() {
    if (!rigid) return false;
    const glm::vec3 position = object.transform.position();
    const glm::quat rotation = object.transform.rotation();
    if (Same(position, lastPosition) && Same(rotation, lastRotation)) return false;
    const btTransform pose = ToBt(position, rotation);
    rigid->setWorldTransform(pose);
    if (IsDynamic()) {
        // A jump: no motion to interpolate over, no old contacts to keep.
        rigid->setInterpolationWorldTransform(pose);
        rigid->activate(true);
        world.getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(rigid->getBroadphaseHandle(),
                                                                              world.getDispatcher());
    }
    // Refreshes the bounds at once, so that broadphase lookups before the next step find the body
    // at its new place.
    world.updateSingleAabb(rigid.get());
    lastPosition = position;
    lastRotation = rotation;
    if (rig) rig->Moved();
    return true;
}

void PhysicsBody::Place() {
    lastPosition = glm::vec3(std::nanf(""));  // forces FollowObject to move it
    FollowObject();
}

void PhysicsBody::PlaceAndHalt() {
    Place();
    if (!owner) return;
    // The force is taken and dropped, so the next ApplyInputs does not push the body with what had
    // gathered before the halt.
    owner->TakeForce();
    if (IsDynamic()) {
        rigid->setLinearVelocity(btVector3(0, 0, 0));
        rigid->setAngularVelocity(btVector3(0, 0, 0));
        rigid->clearForces();
    }
    if (rig) rig->ResetSuspension();
}

void PhysicsBody::WriteBack() {
    // A body that went to rest at the end of this step still moved in it.
    if (!IsDynamic() || !(awakeAtStep || rigid->isActive())) return;
    if (rig) rig->Moved();
    const btTransform& pose = rigid->getWorldTransform();
    object.transform.SetPosition(ToGlm(pose.getOrigin()));
    object.transform.SetRotation(ToGlm(pose.getRotation()));
    // Without this, FollowObject would take the pose just written for a move by code and treat it
    // as a jump.
    RememberPose();
}

int PhysicsBody::ApplyInputs(float dt, bool groundChanged) {
    if (!IsDynamic()) return 0;
    const glm::vec3 force = owner->TakeForce();
    // A zero force is skipped because activating for it would keep the body from ever resting.
    if (force != glm::vec3(0.0f)) {
        rigid->applyCentralForce(ToBt(force));
        rigid->activate(true);
    }
    // A vehicle stirred stays awake (its rest countdown starts again); one at rest
    // wakes too when the ground under it moves.
    if (rig && (groundChanged || rig->Stirred() || (!rigid->isActive() && rig->StandsOnMoving()))) {
        rigid->activate(true);
    }
    // Noted after the wake-ups above, so a body woken by this step's inputs counts as awake and
    // WriteBack copies its pose even if it falls asleep during the step.
    awakeAtStep = rigid->isActive();
    if (!rig || !awakeAtStep) return 0;
    rig->ApplyInputs(dt);
    return static_cast<int>(wheels.size());
}

bool PhysicsBody::IsSleeping() const { return IsDynamic() && !rigid->isActive(); }

void PhysicsBody::WakeUp() {
    if (IsDynamic()) rigid->activate(true);
}

void PhysicsBody::Sleep() {
    if (!IsDynamic()) return;
    // Velocities are cleared so that a later wake-up does not resume the old motion.
    rigid->setLinearVelocity(btVector3(0, 0, 0));
    rigid->setAngularVelocity(btVector3(0, 0, 0));
    rigid->setActivationState(ISLAND_SLEEPING);
}

void PhysicsBody::PrefetchInputs() const {
    Prefetch(rigid.get(), PrefetchFor::writing);
    Prefetch(owner, PrefetchFor::writing);
    Prefetch(rig.get());
}

void PhysicsBody::PrefetchWheels() const {
    if (rig) rig->Prefetch();
}
