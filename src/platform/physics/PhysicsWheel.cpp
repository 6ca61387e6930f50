/*
 * Gives the scene a wheel's fields and readings, and keeps the component registered with the
 * physics world while it is enabled. The wheel simulates nothing itself: WheelRig sets `rig` and
 * `slot`, and the readings go through Posed(), which has the rig bring the cached `pose` up to
 * date. Without a rig, or before the rig has a pose for it, position and rotation come from the
 * object's transform and the wheel counts as not grounded.
 */
#include "PhysicsWheel.h"

#include "PhysicsWorld.h"
#include "WheelRig.h"
#include "engine/Engine.h"
#include "engine/TypeTable.h"

namespace {
const auto table = TypeTable<PhysicsWheel>("PhysicsWheel")
                       .Field("radius", &PhysicsWheel::radius)
                       .Field("motorTorque", &PhysicsWheel::motorTorque)
                       .Field("brakeTorque", &PhysicsWheel::brakeTorque)
                       .Field("steerAngle", &PhysicsWheel::steerAngle)
                       .Field("suspensionDistance", &PhysicsWheel::suspensionDistance)
                       .Field("suspensionStiffness", &PhysicsWheel::suspensionStiffness)
                       .Field("suspensionCompression", &PhysicsWheel::suspensionCompression)
                       .Field("suspensionRelaxation", &PhysicsWheel::suspensionRelaxation)
                       .Field("friction", &PhysicsWheel::friction)
                       .Field("rollInfluence", &PhysicsWheel::rollInfluence)
                       .Field("rollingResistance", &PhysicsWheel::rollingResistance)
                       .Property<glm::vec3>("worldPosition", [](const PhysicsWheel& w) { return w.worldPosition(); })
                       .Property<glm::quat>("worldRotation", [](const PhysicsWheel& w) { return w.worldRotation(); })
                       .Property<bool>("isGrounded", [](const PhysicsWheel& w) { return w.isGrounded(); });
}

bool PhysicsWheel::Posed() const { return rig && rig->Pose(slot, pose, posedAt); }

glm::vec3 PhysicsWheel::worldPosition() const { return Posed() ? pose.position : transform().position(); }

glm::quat PhysicsWheel::worldRotation() const { return Posed() ? pose.rotation : transform().rotation(); }

// Asks Posed() once for both values, so position and rotation come either both from the rig or
// both from the object.
void PhysicsWheel::GetWorldPose(glm::vec3& position, glm::quat& rotation) const {
    const bool posed = Posed();
    position = posed ? pose.position : transform().position();
    rotation = posed ? pose.rotation : transform().rotation();
}

bool PhysicsWheel::isGrounded() const { return Posed() && pose.grounded; }

void PhysicsWheel::OnEnable() { engine().Service<PhysicsWorld>().Add(*this); }

// The world may be absent by now; then there is no record left to take out.
void PhysicsWheel::OnDisable() {
    if (PhysicsWorld* world = engine().FindService<PhysicsWorld>()) world->Remove(*this);
}
