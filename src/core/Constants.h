#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

// The sound settings: two switches kept only in the store, "SoundValue" and
// "MusicValue", where 0 means on (the default) and any other value off.
// The first one created registers as the registry's `ref_Constants` and survives
// scene loads; copies in later scenes destroy their own objects.
class Constants : public Component {
public:
    // The live settings component of `engine` (one per engine).
    static Constants* _instance(Engine& engine);

    bool _Get_Sound_Status() const;
    // Stores 0 for `soundValue` <= 0, else 1; then plays the click (heard only when on).
    void _Set_Sound_Status(int soundValue);
    bool _Get_Music_Status() const;
    // Stores 0 for `musicValue` <= 0, else 1; then a non-zero value stops the background
    // music and 0 plays it.
    void _Set_Music_Status(int musicValue);

    void Awake() override;
};
