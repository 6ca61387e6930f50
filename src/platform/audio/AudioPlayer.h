#pragma once
#include "engine/AudioClip.h"
#include "engine/Component.h"

// A sound source: plays its `clip`, once or looping, at `volume` (0 to 1), and
// one-shot overlays on top (button clicks over the music) that do not interrupt it.
//
// Sound runs in real time, as on a phone: a time scale of 0 does not hold a clip
// back; only Pause does. A clip that does not loop ends by itself after its length,
// and from then on `isPlaying` reads false. `isPlaying` is about `clip` only; the
// one-shots are counted in `oneShotCount` and `lastOneShot`.
// With `playOnAwake` the clip starts each time the player is enabled and active;
// disabling the player or deactivating its object stops it. Headless nothing is
// heard; the state is exactly what a window build would play.
// Scene form: { "type": "AudioPlayer", "clip": "audio/tick.wav", "loop": false,
//               "volume": 1, "playOnAwake": false }   (clip also {"length": 2.5})
class AudioPlayer : public Component {
public:
    AudioClipRef clip;
    bool loop = false;
    bool playOnAwake = true;

    float volume() const { return level; }
    void SetVolume(float value);  // clamped to [0, 1]

    // Starts `clip` from its beginning (again, if it was playing). An inactive player
    // or one without a clip plays nothing and says so in the developer log.
    void Play();
    void Stop();  // also ends the one-shots
    void Pause();
    void UnPause();
    // Plays `shot` once over whatever plays, at `volumeScale` times the volume.
    void PlayOneShot(const AudioClipRef& shot, float volumeScale = 1.0f);

    bool isPlaying() const;
    bool isPaused() const { return playing && paused; }
    // Seconds into the clip (within one loop), 0 when stopped.
    float time() const;
    int oneShotCount() const { return oneShots; }
    const AudioClipRef& lastOneShot() const { return lastShot; }
    // The volume scale the last one-shot was given.
    float lastOneShotScale() const { return lastShotScale; }
    // A one-shot is still sounding.
    bool isPlayingOneShot() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    double Now() const;
    double Elapsed() const;
    float level = 1.0f;
    bool playing = false;  // Play was called and neither Stop nor the clip's end came
    bool paused = false;
    double startedAt = 0.0;    // unscaled time at which the clip's position was 0
    double pausedElapsed = 0;  // position when paused
    int oneShots = 0;
    AudioClipRef lastShot;
    float lastShotScale = 1.0f;
    double oneShotsEndAt = 0.0;
};
