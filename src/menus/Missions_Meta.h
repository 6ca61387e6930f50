#pragma once
#include "engine/GameObject.h"
#include "engine/RecordTraits.h"
#include "engine/Ref.h"

// One mission tile of the mission selection: its lock icon, its offer to unlock the
// mission by watching a rewarded video, and whether the mission can be played.
struct Missions_Meta {
    Ref<GameObject> ref_lockImg;
    Ref<GameObject> ref_VideoToUnlockText;
    bool is_Available = false;
};

template <>
struct FieldTraits<Missions_Meta> : RecordTraits<Missions_Meta> {};
