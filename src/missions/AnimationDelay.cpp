#include "AnimationDelay.h"

#include "core/SceneContent.h"
#include "engine/GameObject.h"
#include "engine/TypeTable.h"
#include "render/AnimationPlayer.h"

namespace {
const auto table = TypeTable<AnimationDelay>("AnimationDelay").Field("delay", &AnimationDelay::delay);
}

void AnimationDelay::Start() {
    AnimationPlayer* player = gameObject().GetComponent<AnimationPlayer>();
    if (!player) return SceneContent::Missing("AnimationDelay", "AnimationPlayer on its object");
    player->time = delay;
}
