/*
 * Moves its object towards a tagged target found once at start, reading the target's position anew
 * each frame so that a moving target is followed.
 */
#include "CoinMover.h"

#include "core/Sequence.h"
#include "engine/Engine.h"
#include "engine/TypeTable.h"

#include <glm/geometric.hpp>

namespace {
const auto table =
    TypeTable<CoinMover>("CoinMover").Field("speed", &CoinMover::speed).Reading("destination", &CoinMover::destination);
}

void CoinMover::Start() {
    destination = engine().FindWithTag("CoinImg");
    Sequence(*this).Need(&CoinMover::destination);
}

void CoinMover::Update() {
    const GameObject* target = destination.Get();
    if (!target) return;  // reported at start
    const glm::vec3 from = transform().position();
    const glm::vec3 to = target->transform.position();
    const glm::vec3 gap = to - from;
    const float distance = glm::length(gap);
    const float step = speed * engine().clock.frameTime;
    // At speed 800 a 0.02 s frame gives a step of 16, so a gap of 100 shrinks by 16/100 of itself.
    // Landing exactly when the gap is no longer than the step prevents overshoot, and also keeps a
    // zero distance out of the division.
    transform().SetPosition(distance <= step ? to : from + gap * (step / distance));
}
