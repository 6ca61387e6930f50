#pragma once
// The driving screen's horn button (its audio player holds a 0.8 s horn clip) in a
// scene built by code on the shared engine fixture.
#include "EngineFixture.h"
#include "audio/AudioPlayer.h"
#include "driving/Horn.h"

#include <memory>

class HornFixture : public SceneFixture {
protected:
    HornFixture() {
        GameObject* button = scene.CreateObject("HornButton");
        player = button->AddComponent<AudioPlayer>();
        player->playOnAwake = false;
        player->clip = std::make_shared<AudioClip>(AudioClip{"horn", 0.8f});
        horn = button->AddComponent<Horn>();
    }
    AudioPlayer* player = nullptr;
    Horn* horn = nullptr;
};
