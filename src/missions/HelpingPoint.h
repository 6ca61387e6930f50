#pragma once
#include "Stop.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

// The container hand-over of the `Level_8` mission: under the black screen the
// level's oil container and the waiting dummy truck go, the player's truck shows its
// own container in their place, and the second destination appears. No dialogue and
// no latch: the frozen truck and the finish in the frame of the release keep it to
// one visit. Worth 30 task points.
class HelpingPoint : public Stop {
public:
    Ref<GameObject> arrow;   // shown once the container is handed over
    Ref<GameObject> arrow2;  // hidden at the entry

    Routine SwitchControll() override;
};
