#pragma once
#include "engine/Component.h"

#include <string>

// A simple animation player: plays its default `clip` (a named animation of `length`
// seconds), once or looping. `time` is the position in the clip, in seconds; it runs
// on game time (it stands still while the game is paused) and may be set to start
// the clip part-way in. With `playAutomatically` the clip starts whenever the player
// becomes enabled and active: the first time from the scene's `time`, later from the
// beginning (disabling the player stops and rewinds it).
// Scene form: { "type": "AnimationPlayer", "clip": "ArrowBob", "length": 1,
//               "loop": true, "playAutomatically": true, "time": 0 }
class AnimationPlayer : public Component {
public:
    std::string clip;
    float length = 1.0f;  // seconds
    bool loop = true;
    bool playAutomatically = true;
    float time = 0.0f;  // seconds into the clip; a looping clip wraps at `length`

    void Play();  // from the start
    void Stop();  // rewinds
    bool isPlaying() const { return playing; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool playing = false;
};
