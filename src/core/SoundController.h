#pragma once
#include "audio/AudioPlayer.h"
#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/Ref.h"

#include <cstdint>
#include <vector>

// Owns the one audio player of the background music and the button clicks (the
// audio player on its own object). Registers as the registry's `ref_soundController`
// when created and again when it starts; a copy created while a live controller
// exists destroys its object. It plays only once the registry's `ref_Constants` (the
// settings) has registered, and reads the switches from the store (`SoundSwitches`).
class SoundController : public Component {
public:
    // The live controller of `engine` (one per engine).
    static SoundController* _instance(Engine& engine);

    Ref<AudioPlayer> ref_AudioSourceBG;  // the background music player
    Ref<AudioPlayer> ref_audio;          // the click player: the same player
    AudioClipRef ButtonSound;
    std::vector<AudioClipRef> music;  // driving music tracks
    int32_t selected_Music = 1;       // index of the next track of `music`

    // Plays `ButtonSound` once over the music, when the settings have registered and
    // sound is on; silent otherwise.
    void _BtnSound();
    // Plays the background player's current clip when music is on.
    void Play_backGroundMusic();
    // When music is on: plays `music[selected_Music]` on the background player and
    // moves `selected_Music` to the next track, back to 0 after the last.
    void Change_Truck_Music();

    // The background player, or null after logging it as missing.
    AudioPlayer* BackgroundPlayer() const;

    void Awake() override;
    void Start() override;

private:
    void Register();
    // Whether the registry's settings have registered; false after logging them as missing.
    bool SettingsRegistered() const;
    // Whether music is on; false (logged) when the settings have not registered.
    bool MusicOn() const;
};
