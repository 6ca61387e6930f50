#pragma once
#include "Component.h"

// A component that sets how loud its object's sound plays: the truck's engine sound
// follows the engine's load. The audio output plays the clip of an AudioPlayer on the
// same object at `SoundLevel()` in place of the player's own volume (its one-shots
// keep that volume).
class SoundLevelSource : public Component {
public:
    // The level the object's clip plays at now, 0 (silent) to 1.
    virtual float SoundLevel() const = 0;
};
