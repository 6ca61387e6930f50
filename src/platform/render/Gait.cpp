/*
 * Compares the object's position with the one kept from the frame before and picks the walking or
 * idle clip from the resulting speed.
 */
#include "Gait.h"

#include "AnimationPlayer.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TypeTable.h"

namespace {
const auto table = TypeTable<Gait>("Gait")
                       .Field("walkClip", &Gait::walkClip)
                       .Field("idleClip", &Gait::idleClip)
                       .Field("walkSpeed", &Gait::walkSpeed);
}

// A figure shown again somewhere else has not walked there.
void Gait::OnEnable() { seen = false; }

void Gait::LateUpdate() {
    const glm::vec3 now = transform().position();
    const float dt = engine().clock.frameTime;
    AnimationPlayer* player = gameObject().GetComponent<AnimationPlayer>();
    // Records the position even when no speed can be worked out, so a move made while time stands
    // still is not counted later.
    if (!seen || dt <= 0.0f || !player) {
        last = now;
        seen = true;
        return;
    }
    // Height is left out: falling is not walking. A step of 0.01 m in 0.02 s is 0.5 m/s, above the
    // default 0.3.
    const glm::vec2 step(now.x - last.x, now.z - last.z);
    last = now;
    const std::string& wanted = glm::length(step) / dt > walkSpeed ? walkClip : idleClip;
    if (player->clip != wanted) player->clip = wanted;
}
