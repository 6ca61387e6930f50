#pragma once
#include "engine/AudioClip.h"
#include "engine/Ref.h"

#include <map>
#include <memory>
#include <string>

class AudioPlayer;
class Engine;

// Makes the window heard: once a frame it plays through SDL2_mixer what every
// AudioPlayer of the loaded scenes says (clip started, looping, paused, stopped,
// volume, one-shots over it). A player whose object has a SoundLevelSource (the
// truck's engine) plays its clip at the level that source sets. Clips written in
// place ({"length": 2}) are silent. Without a sound device everything stays silent
// and the game plays on.
class AudioOutput {
public:
    explicit AudioOutput(Engine& engine);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    bool open() const { return opened; }
    void Follow();

private:
    struct Voice {
        Ref<AudioPlayer> player;
        int channel = -1;
        AudioClipRef clip;
        float lastTime = 0.0f;
        int oneShots = 0;
        bool seen = false;
    };
    void Follow(AudioPlayer& player, Voice& voice);
    void* ChunkOf(const AudioClipRef& clip);

    Engine& engine;
    bool opened = false;
    std::map<const AudioPlayer*, Voice> voices;
    std::map<std::string, void*> chunks;
};
