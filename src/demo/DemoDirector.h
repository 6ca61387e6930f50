#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Template.h"

// Demo: a timed sequence that switches a lamp on and off, spawns a crate from a
// template, pauses the game for a while and removes the crate again.
class DemoDirector : public Component {
public:
    Ref<GameObject> lamp;
    Template crate;
    float blinkPeriod = 0.5f;  // seconds of game time
    int blinks = 4;

    void Start() override;

private:
    Routine Show();
    Routine Blink();
};
