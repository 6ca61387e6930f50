#pragma once

class Engine;

// The two sound switches as `engine`'s store keeps them: "SoundValue" and
// "MusicValue", where 0 means on (the default) and any other value off. `Constants`
// sets them; whoever plays sound reads them here.
class SoundSwitches {
public:
    static bool SoundOn(Engine& engine);
    static bool MusicOn(Engine& engine);
};
