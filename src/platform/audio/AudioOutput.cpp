/*
 * Brings SDL_mixer's channels in line with the players once a frame. `Follow` gathers the players
 * of the active and persistent scenes, gives each a `Voice` that remembers what was last played
 * for it, and starts, stops or adjusts its channel by comparing the two. Players never call in
 * here; changes are noticed from their readings.
 */
#include "AudioOutput.h"

#include "AudioPlayer.h"
#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SoundLevelSource.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace {
void CollectPlayers(GameObject& object, std::vector<AudioPlayer*>& out) {
    for (AudioPlayer* p : object.GetComponents<AudioPlayer>()) {
        if (!p->IsDestroying()) out.push_back(p);
    }
    for (const auto& child : object.children()) CollectPlayers(*child, out);
}

// Adding 0.5 rounds to the nearest step: 0.7 of 128 is 89.6 and gives 90.
int MixVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
}  // namespace

AudioOutput::AudioOutput(Engine& engine) : engine(engine) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        DevLog::Warn("Sound: no sound device ({}); playing silent", SDL_GetError());
        return;
    }
    // SDL falls back to drivers that play into nothing: that is no sound device either.
    const std::string driver = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "";
    // These drivers change only the log line; the mixer stays open and voices are followed as
    // usual.
    if (driver.empty() || driver == "dummy" || driver == "disk") {
        DevLog::Warn("Sound: no sound device (SDL's \"{}\" driver); playing silent", driver);
    } else {
        DevLog::Info("Sound: playing through SDL's \"{}\" driver", driver);
    }
    // One-shots share these channels with the clips. When all are busy, `Mix_PlayChannel` returns
    // -1.
    Mix_AllocateChannels(48);
    opened = true;
}

AudioOutput::~AudioOutput() {
    if (!opened) return;
    // Channels are halted before the chunks they play are freed, and the chunks go before the
    // mixer closes.
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks) {
        if (chunk) Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk));
    }
    Mix_CloseAudio();
}

void* AudioOutput::ChunkOf(const AudioClipRef& clip) {
    if (!clip || !clip->name.ends_with(".wav")) return nullptr;
    if (auto it = chunks.find(clip->name); it != chunks.end()) return it->second;
    const std::string path = engine.scenes.ContentDir() + "/" + clip->name;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) DevLog::Error("Sound: cannot play {}: {}", path, Mix_GetError());
    // A failed load is stored as null too, so a missing file is tried and reported once, not every
    // frame.
    return chunks[clip->name] = chunk;
}

void AudioOutput::Follow() {
    if (!opened) return;
    std::vector<AudioPlayer*> players;
    for (Scene* scene : {engine.scenes.activeScene(), &engine.scenes.persistentScene()}) {
        if (!scene) continue;
        for (const auto& root : scene->roots()) CollectPlayers(*root, players);
    }
    // Marks are cleared, set for each player found, and voices left unmarked are dropped below
    // with their channels halted.
    for (auto& [key, voice] : voices) voice.seen = false;
    for (AudioPlayer* p : players) {
        Voice& voice = voices[p];
        // The key is an address, which a later player may be given again. The `Ref` tells the two
        // apart, so a new player starts with a fresh voice.
        if (voice.player.Get() != p) {
            voice = Voice{};
            voice.player = p;
        }
        voice.seen = true;
        Follow(*p, voice);
    }
    for (auto it = voices.begin(); it != voices.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        if (it->second.channel >= 0) Mix_HaltChannel(it->second.channel);
        it = voices.erase(it);
    }
}

void AudioOutput::Follow(AudioPlayer& player, Voice& voice) {
    const SoundLevelSource* source = player.gameObject().GetComponent<SoundLevelSource>();
    const float volume = source ? source->SoundLevel() : player.volume();
    const bool sounding = player.isPlaying();
    // A clock that went back means `Play` was called again: from 2.00 to 1.50 is a restart, while
    // 1.98 is within the 0.05 second tolerance.
    const bool restarted = voice.clip != player.clip || player.time() + 0.05f < voice.lastTime;
    // The mixer hands a finished channel to other sounds, so the number alone proves nothing; the
    // channel must still be playing this voice's chunk.
    const bool ours =
        voice.channel >= 0 && Mix_GetChunk(voice.channel) == ChunkOf(voice.clip) && Mix_Playing(voice.channel);
    if (sounding && (!ours || restarted)) {
        if (voice.channel >= 0 && ours) Mix_HaltChannel(voice.channel);
        Mix_Chunk* chunk = static_cast<Mix_Chunk*>(ChunkOf(player.clip));
        // -1 loops without end and 0 plays once. If no channel was free, `channel` stays -1 and
        // the next frame tries again while the player is sounding.
        voice.channel = chunk ? Mix_PlayChannel(-1, chunk, player.loop ? -1 : 0) : -1;
    } else if (!sounding && ours) {
        Mix_HaltChannel(voice.channel);
        voice.channel = -1;
    }
    voice.clip = player.clip;
    voice.lastTime = player.time();
    if (voice.channel >= 0) {
        Mix_Volume(voice.channel, MixVolume(volume));
        if (player.isPaused() && !Mix_Paused(voice.channel)) Mix_Pause(voice.channel);
        if (!player.isPaused() && Mix_Paused(voice.channel)) Mix_Resume(voice.channel);
    }
    // The player keeps only its latest one-shot, so a count that rose by 1 or by 3 starts one
    // sound. Its channel is not kept in the voice, so later volume changes do not reach it.
    if (player.oneShotCount() > voice.oneShots) {
        if (auto* shot = static_cast<Mix_Chunk*>(ChunkOf(player.lastOneShot()))) {
            const int channel = Mix_PlayChannel(-1, shot, 0);
            if (channel >= 0) Mix_Volume(channel, MixVolume(player.volume() * player.lastOneShotScale()));
        }
    }
    voice.oneShots = player.oneShotCount();
}
