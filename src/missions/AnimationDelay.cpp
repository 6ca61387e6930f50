/*
 * Moves an animation player found on the same object to a set clip time, once, as the component
 * starts.
 */
#include "AnimationDelay.h"

#include "core/Sequence.h"
#include "engine/GameObject.h"
#include "engine/TypeTable.h"
#include "render/AnimationPlayer.h"

namespace {
const auto table = TypeTable<AnimationDelay>("AnimationDelay").Field("delay", &AnimationDelay::delay);
}

void AnimationDelay::Start() {
    if (AnimationPlayer* player = Sequence(*this).Need(gameObject().GetComponent<AnimationPlayer>()))
        player->time = delay;
}
