#pragma once
#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/Ref.h"

#include <vector>

class AudioPlayer;
class Image;
class VehicleController;

// The truck's sounds beside its engine's level: the engine's pitch (one of `engineClips`,
// low to high, picked by the speed as a fraction of the top speed, with a margin so
// that it does not flutter between two), tyre squeal when the truck corners or brakes
// hard at speed, and a crash thud whenever the damage gauge drops, louder the more it
// drops. Lives on a child of the truck: the engine player is the truck's own
// AudioPlayer, the squeal and thuds play as one-shots on this object's player.
// Scene form: { "type": "TruckSounds", "engineClips": ["audio/fx/engine.wav", ...],
//               "squealClip": "audio/fx/squeal.wav", "thudClip": "audio/fx/thud.wav" }
class TruckSounds : public Component {
public:
    std::vector<AudioClipRef> engineClips;
    AudioClipRef squealClip;
    AudioClipRef thudClip;

    int gear = 0;  // reading: the engine clip playing now (an index of `engineClips`)

    void Start() override;
    void Update() override;

private:
    void FollowPitch(const VehicleController& truck);
    void Squeal(const VehicleController& truck);
    void Thud();

    Ref<AudioPlayer> enginePlayer, shots;
    Ref<VehicleController> truck;
    Ref<Image> damage;
    float lastFill = -1.0f;
    float sinceSqueal = 10.0f;  // seconds
};
