#include "PhysicsWheel.h"

#include "PhysicsWorld.h"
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

glm::vec3 PhysicsWheel::worldPosition() const { return posed ? pose.position : transform().position(); }

glm::quat PhysicsWheel::worldRotation() const { return posed ? pose.rotation : transform().rotation(); }

void PhysicsWheel::GetWorldPose(glm::vec3& position, glm::quat& rotation) const {
    position = worldPosition();
    rotation = worldRotation();
}

bool PhysicsWheel::isGrounded() const { return posed && pose.grounded; }

void PhysicsWheel::OnEnable() { engine().Service<PhysicsWorld>().Add(*this); }

void PhysicsWheel::OnDisable() {
    if (PhysicsWorld* world = engine().FindService<PhysicsWorld>()) world->Remove(*this);
}
