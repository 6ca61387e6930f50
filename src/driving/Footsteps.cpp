/*
 * Sounds footsteps while the walker on the same object walks. Update adds up frame time and plays
 * a step when a walk begins or the interval has passed; stopping clears wasWalking, so the next
 * walk sounds at once whatever time is left in sinceStep.
 */
#include "Footsteps.h"

#include "audio/AudioPlayer.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TypeTable.h"
#include "vehicle/CharacterWalker.h"

namespace {
const auto table = TypeTable<Footsteps>("Footsteps")
                       .Field("stepClip", &Footsteps::stepClip)
                       .Field("stepInterval", &Footsteps::stepInterval)
                       .Reading("steps", &Footsteps::steps);
}

void Footsteps::Update() {
    const auto* walker = gameObject().GetComponent<CharacterWalker>();
    auto* player = gameObject().GetComponent<AudioPlayer>();
    const bool walking = walker && walker->isWalking();
    if (!walking || !player || !stepClip) {
        wasWalking = false;
        return;
    }
    sinceStep += engine().clock.frameTime;
    if (!wasWalking || sinceStep >= stepInterval) {
        player->PlayOneShot(stepClip);
        ++steps;
        // Time beyond the interval is dropped, not carried over to the next step.
        sinceStep = 0.0f;
    }
    wasWalking = true;
}
