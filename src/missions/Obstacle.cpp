/*
 * Latches on the first truck entry; from then on Update turns the arm a little each frame.
 */
#include "Obstacle.h"

#include "RotateTowards.h"
#include "core/Sequence.h"
#include "engine/Engine.h"
#include "engine/TypeTable.h"
#include "physics/Collider.h"

namespace {
const auto table =
    TypeTable<Obstacle>("Obstacle").Field("barrier", &Obstacle::barrier).Field("enter", &Obstacle::enter);
}  // namespace

void Obstacle::OnTriggerEnter(Collider& other) {
    if (other.gameObject().tag != "Truck") return;
    enter = true;
    Sequence(*this).Need(&Obstacle::barrier);  // said once here, not every frame
}

void Obstacle::Update() {
    GameObject* arm = barrier.Get();
    if (!enter || !arm) return;
    const glm::quat open = Transform::FromEuler(glm::vec3(openAngle, 0.0f, 0.0f));
    Transform& t = arm->transform;
    // A 0.02 s frame turns at most 0.8 degrees. RotateTowards lands exactly on the target, so
    // later frames write the same rotation again.
    t.SetLocalRotation(RotateTowards(t.localRotation(), open, turnSpeed * engine().clock.frameTime));
}
