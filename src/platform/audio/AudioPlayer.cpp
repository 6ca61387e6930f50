/*
 * Keeps the state of a playing clip as times on the unscaled clock and makes no sound itself.
 * `Play`, `Pause` and `UnPause` only move `startedAt` or store `pausedElapsed`; `isPlaying` and
 * `time` work out their answers from these, so no per-frame update is needed. One-shots are
 * tracked apart from the clip, by a count, the latest shot and an end time.
 */
#include "AudioPlayer.h"

#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TypeTable.h"

#include <algorithm>
#include <cmath>

namespace {
const auto table =
    TypeTable<AudioPlayer>("AudioPlayer")
        .Field("clip", &AudioPlayer::clip)
        .Field("loop", &AudioPlayer::loop)
        .Property<float>(
            "volume", [](const AudioPlayer& a) { return a.volume(); }, [](AudioPlayer& a, float v) { a.SetVolume(v); })
        .Field("playOnAwake", &AudioPlayer::playOnAwake)
        .Property<bool>("isPlaying", [](const AudioPlayer& a) { return a.isPlaying(); })
        .Property<bool>("isPaused", [](const AudioPlayer& a) { return a.isPaused(); })
        .Property<float>("time", [](const AudioPlayer& a) { return a.time(); })
        .Property<int>("oneShotCount", [](const AudioPlayer& a) { return a.oneShotCount(); })
        .Property<AudioClipRef>("lastOneShot", [](const AudioPlayer& a) { return a.lastOneShot(); })
        .Operation("Play", &AudioPlayer::Play)
        .Operation("Stop", &AudioPlayer::Stop)
        .Operation("Pause", &AudioPlayer::Pause)
        .Operation("UnPause", &AudioPlayer::UnPause)
        .Action("PlayOneShot", std::function<void(AudioPlayer&, AudioClipRef)>(
                                   [](AudioPlayer& a, AudioClipRef c) { a.PlayOneShot(c); }))
        .Action("PlayOneShotScaled", std::function<void(AudioPlayer&, AudioClipRef, float)>(
                                         [](AudioPlayer& a, AudioClipRef c, float v) { a.PlayOneShot(c, v); }));
}  // namespace

// Readings are worked out from the real-time clock when asked, so a clip ends at the
// same moment whatever the order in which components run.
double AudioPlayer::Now() const { return engine().clock.unscaledTime; }

double AudioPlayer::Elapsed() const { return paused ? pausedElapsed : Now() - startedAt; }

void AudioPlayer::SetVolume(float value) { level = std::clamp(value, 0.0f, 1.0f); }

// Calling it on a playing or paused clip starts that clip over from 0. A refused call leaves the
// current state as it was.
void AudioPlayer::Play() {
    if (!gameObject().activeInHierarchy() || !enabled()) {
        DevLog::Warn("AudioPlayer {}: cannot play while inactive", gameObject().Path());
        return;
    }
    if (!clip) {
        DevLog::Error("AudioPlayer {}: AudioPlayer.clip is empty, nothing to play", gameObject().Path());
        return;
    }
    playing = true;
    paused = false;
    startedAt = Now();
}

void AudioPlayer::Stop() {
    playing = false;
    paused = false;
    // Ends `isPlayingOneShot` as well; the one-shot count and the latest shot stay.
    oneShotsEndAt = 0.0;
}

void AudioPlayer::Pause() {
    if (!isPlaying()) return;
    // Must be read before `paused` is set, since `Elapsed` returns the stored value from then on.
    pausedElapsed = Elapsed();
    paused = true;
}

void AudioPlayer::UnPause() {
    if (!paused) return;
    paused = false;
    // Moves the start so that the pause does not count: paused at 3 seconds and resumed at clock
    // 50, the clip counts from 47 and goes on at 3.
    startedAt = Now() - pausedElapsed;
}

void AudioPlayer::PlayOneShot(const AudioClipRef& shot, float volumeScale) {
    if (!gameObject().activeInHierarchy() || !enabled()) {
        DevLog::Warn("AudioPlayer {}: cannot play a one-shot while inactive", gameObject().Path());
        return;
    }
    if (!shot) {
        DevLog::Error("AudioPlayer {}: PlayOneShot was given no clip", gameObject().Path());
        return;
    }
    // The count is what tells a follower of this player that a new shot came, even when it is the
    // same clip again.
    ++oneShots;
    lastShot = shot;
    lastShotScale = std::clamp(volumeScale, 0.0f, 1.0f);
    // A short shot does not cut a longer one: with an end at 12.0, a 0.5 second shot at 11.0 would
    // end at 11.5, so 12.0 stays.
    oneShotsEndAt = std::max(oneShotsEndAt, Now() + shot->length);
}

// `playing` stays true after a clip runs out; the comparison with its length is what ends it. A
// looping clip has no end, but one of zero length never counts as playing.
bool AudioPlayer::isPlaying() const {
    if (!playing || paused || !clip) return false;
    return loop ? clip->length > 0.0f : Elapsed() < clip->length;
}

// A paused clip still reports its position. A 2 second loop reads 1 after 5 seconds, and a clip
// that ran out reads 0. The length check also keeps a zero divisor from `fmod`.
float AudioPlayer::time() const {
    if (!playing || !clip || clip->length <= 0.0f) return 0.0f;
    const double elapsed = Elapsed();
    if (loop) return static_cast<float>(std::fmod(elapsed, static_cast<double>(clip->length)));
    return elapsed < clip->length ? static_cast<float>(elapsed) : 0.0f;
}

bool AudioPlayer::isPlayingOneShot() const { return Now() < oneShotsEndAt; }

void AudioPlayer::OnEnable() {
    if (playOnAwake && clip) Play();
}

// The position is lost: enabling again starts the clip from 0, and only with `playOnAwake`.
void AudioPlayer::OnDisable() { Stop(); }
