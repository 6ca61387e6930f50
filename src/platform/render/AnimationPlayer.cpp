/*
 * Keeps a playback position running on the engine clock: Play, Stop and the enable callbacks
 * switch `playing`, and Update moves `time` on only while it is set.
 */
#include "AnimationPlayer.h"

#include "engine/Engine.h"
#include "engine/TypeTable.h"

#include <cmath>

namespace {
const auto table = TypeTable<AnimationPlayer>("AnimationPlayer")
                       .Field("clip", &AnimationPlayer::clip)
                       .Field("length", &AnimationPlayer::length)
                       .Field("loop", &AnimationPlayer::loop)
                       .Field("playAutomatically", &AnimationPlayer::playAutomatically)
                       .Field("time", &AnimationPlayer::time)
                       .Property<bool>("isPlaying", [](const AnimationPlayer& a) { return a.isPlaying(); })
                       .Operation("Play", &AnimationPlayer::Play)
                       .Operation("Stop", &AnimationPlayer::Stop);
}

void AnimationPlayer::Play() {
    playing = true;
    time = 0.0f;
}

void AnimationPlayer::Stop() {
    playing = false;
    time = 0.0f;
}

// Starts from `time`, which a scene may set as an offset; OnDisable rewound it.
void AnimationPlayer::OnEnable() {
    if (playAutomatically && !clip.empty()) playing = true;
}

void AnimationPlayer::OnDisable() { Stop(); }

void AnimationPlayer::Update() {
    if (!playing) return;
    time += engine().clock.frameTime;
    // Without a positive length there is no end to reach, so `time` just keeps counting; this also
    // keeps a zero divisor out of the fmod below.
    if (length <= 0.0f) return;
    if (loop) {
        // Keeps the overshoot, so loops do not drift: with length 1, a time of 1.02 becomes 0.02,
        // not 0.
        time = std::fmod(time, length);
    } else if (time >= length) {
        time = length;
        playing = false;
    }
}
