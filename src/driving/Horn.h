#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

class AudioPlayer;

// The horn button of the driving screen: holding it sounds the horn (the audio
// player on this object) in a loop, releasing it stops the horn.
class Horn : public Component {
public:
    Ref<AudioPlayer> ac;  // the horn's audio player, found on this object

    void Awake() override;
    void OnPointerDown();
    void OnPointerUp();
};
